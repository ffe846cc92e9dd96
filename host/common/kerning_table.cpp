/*
 * Answers how far to move two neighbouring glyphs, straight from the raw bytes of the table. The
 * constructor walks the lookups once and keeps the offsets of the pair subtables; Find then tries
 * these in order, reading coverage, classes and values in place through Word.
 */
#include "host/common/kerning_table.h"

#include <bit>

namespace {

constexpr int PAIR_LOOKUP = 2;
constexpr int EXTENSION_LOOKUP = 9;
constexpr unsigned X_ADVANCE = 4; // its bit in a value format
constexpr int RANGE_SIZE = 6;     // first glyph, last glyph, value

} // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> gpos) : bytes(std::move(gpos)) {
    const int lookups = Follow(0, 8);
    for (int index = 0; index < Word(lookups); ++index) {
        const int lookup = Follow(lookups, 2 + 2 * index);
        for (int part = 0; part < Word(lookup + 4); ++part) {
            const int subtable = Follow(lookup, 6 + 2 * part);
            if (Word(lookup) == PAIR_LOOKUP) subtables.push_back(subtable);
            // An extension wraps a subtable that lies too far away for a 16-bit offset; its 32-bit
            // offset counts from the extension itself.
            if (Word(lookup) == EXTENSION_LOOKUP && Word(subtable + 2) == PAIR_LOOKUP)
                subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
        }
    }
}

// The first subtable with an answer wins, even if that answer is 0.
int KerningTable::Find(int firstGlyph, int secondGlyph) const {
    for (const int subtable : subtables)
        if (const auto adjustment = FindIn(subtable, firstGlyph, secondGlyph)) return *adjustment;
    return 0;
}

// Big-endian. Since reads beyond the end give 0, a count out there is 0 and its loop does not run.
int KerningTable::Word(int offset) const {
    const auto at = static_cast<std::size_t>(offset);
    return offset >= 0 && at + 1 < bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0;
}

std::optional<int> KerningTable::CoverageIndex(int coverage, int glyph) const {
    const bool listsGlyphs = Word(coverage) == 1;
    for (int index = 0; index < Word(coverage + 2); ++index) {
        if (listsGlyphs) {
            if (Word(coverage + 4 + 2 * index) == glyph) return index;
            continue;
        }
        const int range = coverage + 4 + RANGE_SIZE * index;
        // A range from glyph 10 to 20 with value 5 gives glyph 12 the index 5 + 12 - 10 = 7.
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4) + glyph - Word(range);
    }
    return std::nullopt;
}

int KerningTable::ClassOf(int classes, int glyph) const {
    if (const bool listsGlyphs = Word(classes) == 1; listsGlyphs) {
        const int index = glyph - Word(classes + 2);
        return index >= 0 && index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (int index = 0; index < Word(classes + 2); ++index) {
        const int range = classes + 4 + RANGE_SIZE * index;
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
    }
    // Glyphs that are not listed belong to class 0.
    return 0;
}

std::optional<int> KerningTable::FindIn(int subtable, int firstGlyph, int secondGlyph) const {
    const auto covered = CoverageIndex(Follow(subtable, 2), firstGlyph);
    const auto firstFormat = static_cast<unsigned>(Word(subtable + 4));
    const auto secondFormat = static_cast<unsigned>(Word(subtable + 6));
    if (!covered || !(firstFormat & X_ADVANCE)) return std::nullopt;

    // Each bit set in a format stands for one 16-bit value. With formats 5 and 0 a record takes 4
    // bytes, and the advance is its second word, as one lower bit is set.
    const int valuesSize = 2 * (std::popcount(firstFormat) + std::popcount(secondFormat));
    const auto advance = [&](int values) {
        return static_cast<std::int16_t>(Word(values + 2 * std::popcount(firstFormat & (X_ADVANCE - 1))));
    };
    // Records form a grid, one row per first class. This always answers for a covered first glyph,
    // so later subtables are not asked.
    if (const bool byClass = Word(subtable) == 2; byClass) {
        const int row = ClassOf(Follow(subtable, 8), firstGlyph), column = ClassOf(Follow(subtable, 10), secondGlyph);
        return advance(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }
    const int pairs = Follow(subtable, 10 + 2 * *covered);
    for (int index = 0; index < Word(pairs); ++index) {
        const int pair = pairs + 2 + index * (2 + valuesSize);
        if (Word(pair) == secondGlyph) return advance(pair + 2);
    }
    return std::nullopt;
}
