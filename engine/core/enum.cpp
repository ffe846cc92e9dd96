/*
 * Parses the text of an enum's declaration once into a table of names and numbers, which the
 * lookups then search. Finding by value is a binary search that relies on the order the
 * constructor leaves, while finding by name scans.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

EnumInfo::EnumInfo(std::string_view typeName, std::string_view declaration) : typeName(typeName) {
    int64_t next = 0;
    for (std::string_view entry : Strings::Split(declaration, ',')) {
        const auto sides = Strings::Split(entry, '=');
        if (Strings::Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) {
            const auto value = Strings::ParseInt(Strings::Trim(sides[1]));
            if (!value) throw std::logic_error(this->typeName + " has a value that is not a decimal literal");
            next = *value;
        }
        // The count goes on from the last given value: "A = 5, B" makes A 5 and B 6.
        entries.push_back({std::string(Strings::Trim(sides[0])), int(next++)});
    }
    // Stable, so of two names for one value the first declared stays first, and is the one that
    // Find returns.
    std::ranges::stable_sort(entries, {}, &Entry::value);
}

const EnumInfo::Entry* EnumInfo::Find(int value) const {
    const auto entry = std::ranges::lower_bound(entries, value, {}, &Entry::value);
    return entry != entries.end() && entry->value == value ? &*entry : nullptr;
}

const EnumInfo::Entry* EnumInfo::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &Entry::name);
    return entry != entries.end() ? &*entry : nullptr;
}

std::string EnumInfo::NameOf(int value) const {
    const Entry* entry = Find(value);
    return entry ? entry->name : std::to_string(value);
}
