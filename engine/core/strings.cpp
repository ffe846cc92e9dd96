/*
 * Cuts, joins, recases and parses text. Trim, Split and Words return views into the caller's
 * characters, so that text has to outlive the result, while Join, Replace and the case changes
 * build strings of their own. The four number parsers share one template and differ only in the
 * type they ask for.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace Strings {
namespace {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

// from_chars takes no leading plus, so one is dropped first; "+-5" keeps its plus and is therefore
// refused. It also stops at the first character it can't use, so the end is compared: "12px" stops
// at the p and gives nothing, as do an empty text and leading spaces.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        // The bytes of longer UTF-8 characters lie outside both letter ranges, so they pass
        // through whole.
        if (letter >= from && letter < from + 26) letter = char(letter - from + to);
    }
    return result;
}

} // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The loop also runs with start at the very end, so "a," gives "a" and "", and an empty text
    // gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(WHITE_SPACE); start != text.npos;) {
        const size_t end = text.find_first_of(WHITE_SPACE, start);
        // After the last word end is npos; substr cuts the oversized count to what is left, and
        // the next search from npos ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(WHITE_SPACE, end);
    }
    return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string result;
    for (const std::string& piece : pieces) {
        // The first piece is known by its address, so an empty one still gets a separator after
        // it.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The text is cut behind each match, so inserted text is not searched again: "aaa" with "aa"
    // to "b" gives "ba". An empty from would match forever, so it replaces nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

bool IsAmong(std::span<const std::string> names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace Strings
