/*
 * Walks the text from the front, one sequence at a time, copying the well-formed ones and putting
 * a replacement character in place of each broken one.
 */
#include "framework/core/save/utf8.h"

namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// The well-formed sequences, by their first byte. Every byte after the second lies in 80..BF.
constexpr struct Form {
    unsigned char firstMin, firstMax, secondMin, secondMax;
    std::size_t length;
} FORMS[] = {
    {0x00, 0x7F, 0x00, 0x00, 1}, {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

struct Sequence {
    std::size_t length;
    bool valid;
};

// When a sequence breaks off, the length covers just the bytes that fitted. E2 82 41 gives 2 and
// false: one replacement character, after which 41 is read afresh as "A".
Sequence FirstSequence(std::string_view text) {
    const auto within = [&](std::size_t at, unsigned char min, unsigned char max) {
        return at < text.size() && static_cast<unsigned char>(text[at]) >= min &&
               static_cast<unsigned char>(text[at]) <= max;
    };
    for (const Form& form : FORMS) {
        if (!within(0, form.firstMin, form.firstMax)) continue;
        for (std::size_t at = 1; at < form.length; ++at)
            if (at == 1 ? !within(at, form.secondMin, form.secondMax) : !within(at, 0x80, 0xBF)) return {at, false};
        return {form.length, true};
    }
    // No form starts with this byte. Skipping one byte keeps RepairUtf8 moving, so its loop ends.
    return {1, false};
}

} // namespace

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        const auto [length, valid] = FirstSequence(text);
        repaired += valid ? text.substr(0, length) : REPLACEMENT_CHARACTER;
        text.remove_prefix(length);
    }
    return repaired;
}
