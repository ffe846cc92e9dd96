#pragma once

// Enums that know their names, from their one declaration:
//
//     NAMED_ENUM(GameMode, CHAPTER = 0, TRIAL = 1, GOLD_PLANET = 2);
//
// Values are decimal literals, or left out to count on. Inside a class, write NESTED_ENUM.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parsed declaration of one enum.
class EnumInfo {
public:
    struct Entry {
        std::string name;
        int value;
    };

    EnumInfo(std::string_view typeName, std::string_view declaration);

    const std::string& TypeName() const { return typeName; }
    // In ascending order of value.
    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;
    // The name, or the number for a value that has none.
    std::string NameOf(int value) const;

private:
    std::string typeName;
    std::vector<Entry> entries;
};

#define DECLARE_ENUM_WITH_NAMES(linkage, Type, ...)                                                                    \
    enum class Type : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] linkage const EnumInfo& DescribeEnum(Type) {                                                      \
        static const EnumInfo INFO(#Type, #__VA_ARGS__);                                                               \
        return INFO;                                                                                                   \
    }                                                                                                                  \
    static_assert(true)
#define NAMED_ENUM(Type, ...) DECLARE_ENUM_WITH_NAMES(inline, Type, __VA_ARGS__)
#define NESTED_ENUM(Type, ...) DECLARE_ENUM_WITH_NAMES(friend, Type, __VA_ARGS__)

template <class T>
concept NamedEnum = requires(T value) {
    DescribeEnum(value);
};

template <NamedEnum T>
std::string EnumName(T value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}

// The value with exactly this name.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const EnumInfo::Entry* entry = DescribeEnum(T{}).Find(name);
    return entry ? std::optional(static_cast<T>(entry->value)) : std::nullopt;
}

// False for a number, say from a damaged file, that the enum does not declare.
template <NamedEnum T>
bool IsDeclared(T value) {
    return DescribeEnum(value).Find(static_cast<int>(value)) != nullptr;
}

// All values, ascending.
template <NamedEnum T>
std::vector<T> EnumValues() {
    std::vector<T> values;
    for (const EnumInfo::Entry& entry : DescribeEnum(T{}).Entries()) values.push_back(static_cast<T>(entry.value));
    return values;
}
