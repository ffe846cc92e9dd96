// The pair adjustments in an OpenType font's GPOS table, which FreeType hands over but does not interpret.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class KerningTable final {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> gpos);

    // Font units to add to the first glyph's advance.
    int Find(int firstGlyph, int secondGlyph) const;

private:
    // Offsets count bytes from the start of the table. Beyond its end everything reads as 0.
    int Word(int offset) const;
    int Follow(int table, int field) const { return table + Word(table + field); }
    std::optional<int> CoverageIndex(int coverage, int glyph) const;
    int ClassOf(int classes, int glyph) const;
    std::optional<int> FindIn(int subtable, int firstGlyph, int secondGlyph) const;

    std::vector<std::uint8_t> bytes;
    std::vector<int> subtables;
};
