/*
 * Turns UTF-8 text into letters that carry their style, or into the same text without its tags.
 * Both functions offer the start of the remaining text to OpenTags, which removes a valid tag and
 * updates its state; what it refuses is taken as text. The innermost open size and colour apply to
 * a letter.
 */
#include "engine/ui/text/markup.h"

#include "engine/core/strings.h"
#include "engine/ui/skin/palette.h"

#include <bit>

namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

// The text must not be empty. At least one byte is taken, so that callers make progress even on
// malformed input.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: none for ASCII, two to four
    // for longer ones. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

    // For the bytes c3 a9 the length is 2 and the mask 0x1f, which leaves 3; 3 << 6 | 0x29 is
    // 0xe9.
    char32_t character = lead & (0x7f >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that does not fit stays in the text, as it may start the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

// The tags that are open at a point of the text.
class OpenTags final {
public:
    explicit OpenTags(float baseSize) : sizes{baseSize} {}

    // Applies and removes the tag that the text starts with, if there is one.
    bool Take(std::string_view& text) {
        if (!text.starts_with('<')) return false;
        const size_t end = text.find('>');
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Markup::Letter Style(char32_t character) const { return {character, sizes.back(), colors.back(), unbreakable}; }

private:
    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return Open(colors, FindColor(tag.substr(tag.find('=') + 1)));
        if (tag.starts_with("size=")) return Open(sizes, ParseSize(tag.substr(tag.find('=') + 1)));
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(sizes);
        if (tag != "nobr" && tag != "/nobr") return false;
        // A flag, not a stack: the first closing tag ends it, however many were opened.
        unbreakable = tag == "nobr";
        return true;
    }

    std::optional<float> ParseSize(std::string_view value) const {
        const bool isShare = value.ends_with('%'), isStep = value.starts_with('+') || value.starts_with('-');
        if (isShare) value.remove_suffix(1);
        if (value.starts_with('+')) value.remove_prefix(1);
        const std::optional<float> number = Strings::ParseFloat(value);
        if (!number) return std::nullopt;
        // Relative sizes refer to the untagged size, even inside another size tag: with 20, "+5"
        // is 25, "-5" is 15 and "80%" is 16.
        return std::max(1.0f, isShare ? sizes.front() * *number / 100 : isStep ? sizes.front() + *number : *number);
    }

    static bool Open(auto& stack, const auto& value) {
        if (value) stack.emplace_back(*value);
        return value.has_value();
    }

    static bool Close(auto& stack) {
        // The first entry stays, since Style reads the back of the stack. A closing tag too many
        // is removed without effect.
        if (stack.size() > 1) stack.pop_back();
        return true;
    }

    std::vector<float> sizes;
    std::vector<std::optional<Color>> colors{std::nullopt};
    bool unbreakable = false;
};

} // namespace

std::vector<Markup::Letter> Markup::Parse(std::string_view text, float size, bool readsTags) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    OpenTags tags(size);
    while (!text.empty())
        if (!readsTags || !tags.Take(text)) letters.push_back(tags.Style(TakeCharacter(text)));
    return letters;
}

std::string Markup::Strip(std::string_view text) {
    std::string plain;
    OpenTags tags(1);
    while (!text.empty()) {
        if (tags.Take(text)) continue;
        // Copies bytes without decoding them, so malformed UTF-8 comes out unchanged.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}
