// The named things of one kind that the files of a data folder define.
#pragma once

#include "engine/assets/data_node.h"

#include <map>

// Keeps the objects of one kind under their names in an ordered map. Loading code adds them and
// fills them through the returned reference; later code looks them up, either getting null for an
// unknown name or an error that tells the kind and the name.
template <class T>
class Library final {
public:
    explicit Library(std::string_view kind) : kind(kind) {}

    T& Add(const std::string& name, const DataPlace& place) {
        // Map entries stay where they are when others are added, so references and pointers to
        // them remain valid.
        const auto [entry, isNew] = entries.try_emplace(name);
        if (!isNew) place.Fail("there is another " + kind + " \"" + name + '"');
        return entry->second;
    }

    T* Find(std::string_view name) {
        const auto entry = entries.find(name);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    T& Get(std::string_view name) {
        if (T* found = Find(name)) return *found;
        throw std::out_of_range(Missing(name));
    }

    // The one that an attribute names.
    T& Get(const DataNode& name) {
        if (T* found = Find(name.text)) return *found;
        name.Fail(Missing(name.text));
    }

    const std::map<std::string, T, std::less<>>& All() const { return entries; }

private:
    std::string Missing(std::string_view name) const { return "no " + kind + " \"" + std::string(name) + '"'; }

    std::string kind;
    std::map<std::string, T, std::less<>> entries;
};
