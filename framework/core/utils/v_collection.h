// Small chores on enums and collections.
#pragma once

#include "engine/core/enum.h"
#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Utils {

class VCollection final {
public:
    // A custom order over all values of an enum. Asking about a value that it lacks throws.
    template <NamedEnum T>
    class EnumIndex {
    public:
        EnumIndex() = default;
        explicit EnumIndex(std::vector<T> values) : order(std::move(values)) {
            VDebug::Assert(order.size() == DescribeEnum(T{}).Entries().size(), "Order is not defined properly.");
        }

        int Index(T value) const {
            const auto found = std::find(order.rbegin(), order.rend(), value);
            if (found == order.rend()) throw std::out_of_range(EnumName(value) + " has no place in the order");
            return static_cast<int>(order.rend() - found) - 1;
        }

        // Negative when a comes first, 0 or positive.
        int Compare(T a, T b) const { return std::clamp(Index(a) - Index(b), -1, 1); }
        // The last value is its own successor.
        T Next(T value) const { return order[std::min<std::size_t>(Index(value) + 1, order.size() - 1)]; }

    private:
        std::vector<T> order;
    };

    // Empty for a number that the enum does not declare.
    static std::string GetName(NamedEnum auto value) { return IsDeclared(value) ? EnumName(value) : ""; }

    // Ascending as unsigned numbers, so negative values come last.
    template <NamedEnum T>
    static std::vector<T> GetEnumValues() {
        std::vector<T> values = EnumValues<T>();
        std::ranges::sort(values, {}, [](T value) { return static_cast<unsigned>(value); });
        return values;
    }

    template <class Map, class Key, class Value>
    static Value GetValue(const Map& map, const Key& key, Value fallback) {
        return map.contains(key) ? map.at(key) : fallback;
    }

    static void Swap(auto& list, int i, int j) { std::swap(list.at(i), list.at(j)); }

    static std::string ToString(const auto& values, std::string_view delimiter) {
        std::string text;
        for (std::string_view separator; const auto& value : values)
            text.append(std::exchange(separator, delimiter)).append(FormatArg(value).ToString());
        return text;
    }
};

} // namespace Utils

using Utils::VCollection;
