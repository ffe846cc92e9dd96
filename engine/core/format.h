#pragma once

// Run-time formats for texts that come from data, free of the system locale:
//
//     Format("{0:D2}:{1:D2}", minutes, seconds);
//     Format("Deals {damage} damage", Named("damage", 12));
//
// After the colon: Dn (zero-padded), Nn (grouped, n decimals), Fn (n decimals), Pn (percent), or a picture of '0', '#',
// ',' and '.' such as "0.##"; or two words for a count, "{0:time|times}", the first for one and the second for any
// other count, the number itself left out. "{{" and "}}" are braces. A placeholder without an argument stays as it is
// written.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/enum.h"

// One argument of a format: a number, a text, a flag or a named enum.
struct FormatArg {
    FormatArg(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(NamedEnum auto entry) : value(EnumName(entry)) {}

    std::string ToString(std::string_view style = {}) const;

    std::variant<int64_t, float, double, std::string> value;
    std::string name;
};

// An argument that "{name}" finds.
FormatArg Named(std::string name, FormatArg argument);

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments);

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArg, sizeof...(Arguments)> list{FormatArg(arguments)...};
    return FormatList(format, list);
}
