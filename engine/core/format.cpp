/*
 * Replaces the placeholders of a text with its arguments. FormatList walks the text and passes
 * each braced part to Fill, which finds the argument and either picks one of two words or has the
 * argument styled. A styled number is first written as decimal text, and its rounding, grouping
 * and padding are then done on the characters.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace {

// Decimals up to `minDecimals` are kept even as zeros; those beyond, up to `maxDecimals`, lose
// their trailing zeros.
struct NumberStyle {
    size_t minDigits = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
};

// "#,##0.0#%" gives at least one digit, one to two decimals, grouping and percent.
NumberStyle ParsePicture(std::string_view picture) {
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view whole = picture.substr(0, point);
    const std::string_view fraction = picture.substr(point);
    const size_t zeros = std::ranges::count(fraction, '0');
    return {.minDigits = size_t(std::ranges::count(whole, '0')),
            .minDecimals = zeros,
            .maxDecimals = zeros + std::ranges::count(fraction, '#'),
            .grouped = whole.find(',') != whole.npos,
            .percent = picture.ends_with('%')};
}

NumberStyle ParseStyle(std::string_view style) {
    // Styled returns early for an empty style, so there is a first character to read.
    const char letter = Strings::ToUpper(style)[0];
    // Without a number, D means one digit and the others two decimals. For a picture the count
    // goes unused.
    const size_t count = std::clamp(Strings::ParseInt(style.substr(1)).value_or(letter == 'D' ? 1 : 2), 0, 99);
    switch (letter) {
    case 'D': return {.minDigits = std::max<size_t>(count, 1)};
    case 'F':
    case 'N':
    case 'P': return {1, count, count, letter != 'F', letter == 'P'};
    default: return ParsePicture(style);
    }
}

// Cuts `digits` to `count`, with a half rounding away from zero. True when that carried into a new first digit.
bool RoundDigits(std::string& digits, size_t count) {
    // "1996" cut to 3 becomes "199" with a carry, which turns both nines to 0 and the 1 to 2:
    // "200".
    bool carry = digits.size() > count && digits[count] >= '5';
    // Also pads a short number with zeros, so that the caller can cut at the point and find all
    // its decimals.
    digits.resize(count, '0');
    for (size_t at = count; carry && at-- > 0;) {
        carry = digits[at] == '9';
        digits[at] = carry ? '0' : char(digits[at] + 1);
    }
    if (carry) digits.insert(0, 1, '1');
    return carry;
}

// `decimal` is a number written out in full: "-1234.5".
std::string ApplyStyle(std::string decimal, NumberStyle style) {
    // The sign is set aside so that only digits are rounded. It returns at the end unless they are
    // all zero: -0.001 as F2 is "0.00".
    const bool negative = std::erase(decimal, '-') > 0;
    // Moving the point two places multiplies by 100 without arithmetic: 0.125 as P1 becomes "0125"
    // with the point after three digits, so "12.5%".
    size_t point = std::min(decimal.find('.'), decimal.size()) + (style.percent ? 2 : 0);
    std::erase(decimal, '.');
    // A carry adds a digit in front, so the point moves with it: 9.99 as F1 becomes "100" with the
    // point after two, "10.0".
    point += RoundDigits(decimal, point + style.maxDecimals);
    const bool isZero = decimal.find_first_not_of('0') == decimal.npos;

    std::string whole = decimal.substr(0, point);
    // Drops every leading zero, even a lone one; `minDigits` puts back what the style asks for. So
    // "#.##" writes 0.5 as ".5".
    whole.erase(0, whole.find_first_not_of('0'));
    if (whole.size() < style.minDigits) whole.insert(0, style.minDigits - whole.size(), '0');
    // Works from the right, and stops at three digits or fewer so that no comma comes first.
    for (size_t at = whole.size(); style.grouped && at > 3;) whole.insert(at -= 3, 1, ',');

    std::string fraction = decimal.substr(point);
    while (fraction.size() > style.minDecimals && fraction.back() == '0') fraction.pop_back();
    return (negative && !isZero ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction +
           (style.percent ? "%" : "");
}

// Text ignores its style. Being no template, this overload is preferred for a string.
std::string Styled(const std::string& text, std::string_view) {
    return text;
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
    // The shortest digits that identify the number, so that 0.15f counts as 0.15 and not as 0.1500000059.
    std::string decimal = fmt::format("{}", number);
    if (style.empty() || !std::isfinite(double(number))) return decimal;
    // ApplyStyle takes each character but the sign and the point for a digit, so an exponent must
    // be written out first.
    if (decimal.find('e') != decimal.npos) decimal = fmt::format("{:.20f}", double(number));
    return ApplyStyle(decimal, ParseStyle(style));
}

const FormatArg* FindArgument(std::string_view key, std::span<const FormatArg> arguments) {
    // A negative index becomes a huge size_t and fails the bounds test.
    if (const auto index = Strings::ParseInt(key))
        return size_t(*index) < arguments.size() ? &arguments[*index] : nullptr;
    const auto named = std::ranges::find(arguments, key, &FormatArg::name);
    // Unnamed arguments have an empty name, which an empty key would otherwise match.
    return named != arguments.end() && !key.empty() ? &*named : nullptr;
}

// A count of one, whether it came as a number or as its text.
bool IsOne(const std::string& text) {
    return Strings::ParseInt(text) == 1;
}

bool IsOne(auto number) {
    return number == 1;
}

// `placeholder` includes its braces.
std::string Fill(std::string_view placeholder, std::span<const FormatArg> arguments) {
    const std::string_view inside = placeholder.substr(1, placeholder.size() - 2);
    const size_t colon = inside.find(':');
    const FormatArg* argument = FindArgument(inside.substr(0, colon), arguments);
    if (!argument) return std::string(placeholder);
    const std::string_view style = colon == inside.npos ? "" : inside.substr(colon + 1);
    if (const size_t bar = style.find('|'); bar != style.npos)
        return std::string(std::visit([](const auto& held) { return IsOne(held); }, argument->value)
                               ? style.substr(0, bar)
                               : style.substr(bar + 1));
    return argument->ToString(style);
}

} // namespace

std::string FormatArg::ToString(std::string_view style) const {
    return std::visit([style](const auto& held) { return Styled(held, style); }, value);
}

FormatArg Named(std::string name, FormatArg argument) {
    argument.name = std::move(name);
    return argument;
}

std::string FormatList(std::string_view format, std::span<const FormatArg> arguments) {
    std::string result;
    while (!format.empty()) {
        size_t length = 1;
        // Tested before a placeholder, so that "{{0}}" comes out as "{0}" and not as an argument
        // in braces.
        if (format.starts_with("{{") || format.starts_with("}}")) {
            result += format[0];
            length = 2;
        } else if (format[0] == '{' && format.find('}') != format.npos) {
            length = format.find('}') + 1;
            result += Fill(format.substr(0, length), arguments);
        } else {
            result += format[0];
        }
        format.remove_prefix(length);
    }
    return result;
}
