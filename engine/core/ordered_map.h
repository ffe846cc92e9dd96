#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

// A small map that keeps its entries in the order of insertion. Lookups are linear, and an insertion may move values.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> list) : entries(list) {}

    // Null when the key is absent.
    Value* Find(const auto& key) {
        auto entry = std::ranges::find_if(entries, [&](const Entry& each) { return each.first == key; });
        return entry == entries.end() ? nullptr : &entry->second;
    }
    const Value* Find(const auto& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    // Throws when the key is absent.
    Value& At(const auto& key) {
        if (Value* value = Find(key)) return *value;
        throw std::out_of_range("no such key in the map");
    }
    const Value& At(const auto& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // Appends a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(entries, [&](const Entry& each) { return each.first == key; }) > 0;
    }
    void Clear() { entries.clear(); }

    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
