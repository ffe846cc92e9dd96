/*
 * Checks text from its markup to the laid-out glyphs. Markup is tested directly for sizes, colours
 * and tags that stay text, while TextLayout is measured through two helpers. WidthOf gives box
 * widths in terms of the font's own letters, so the line tests need no pixel widths.
 */
#include "engine/ui/text/markup.h"
#include "engine/ui/text/text_layout.h"
#include "tests/support/engine_test.h"

namespace {

using TextTest = EngineTest;

float WidthOf(std::string_view text) {
    return TextLayout::Make(text, {}).bounds.Width();
}

// The letters of each line, parted by '|'.
std::string Lines(std::string_view text, float width) {
    const std::vector<PlacedGlyph> glyphs = TextLayout::Make(text, {.wraps = true}, {width, 0}).glyphs;
    std::string lines;
    for (size_t index = 0; index < glyphs.size(); ++index) {
        if (index > 0 && glyphs[index].origin.y != glyphs[index - 1].origin.y) lines += '|';
        lines += static_cast<char>(glyphs[index].character);
    }
    return lines;
}

TEST_F(TextTest, TagsStyleLettersEvenWhenTheyOverlap) {
    const auto letters =
        Markup::Parse("a<size=+6><color=#ff0000>b</size>c</color><size=50%>é</size></size>e", 20, true);
    ASSERT_EQ(letters.size(), 5u);
    // The +6 adds to the base of 20, closing the size leaves the colour open, and 50% is half of
    // 20; the second closing size finds nothing left to close.
    const float sizes[] = {20, 26, 20, 10, 20};
    for (size_t index = 0; index < letters.size(); ++index) {
        EXPECT_EQ(letters[index].size, sizes[index]) << index;
        EXPECT_EQ(letters[index].color == Color::Hex(0xff0000), index == 1 || index == 2) << index;
    }
    EXPECT_EQ(letters[3].character, U'é');
}

TEST_F(TextTest, WhatIsNoTagStaysText) {
    EXPECT_EQ(Markup::Strip("1 < 2 <nobr>x</nobr> <b> <size=big> <color="), "1 < 2 x <b> <size=big> <color=");
    EXPECT_EQ(Markup::Parse("<nobr>", 20, false).size(), 6u);
    // The text breaks off inside a three-byte character, and the replacement character stands in
    // its place.
    EXPECT_EQ(Markup::Parse("a\xe2\x82", 20, true).back().character, 0xfffdu);
}

TEST_F(TextTest, LinesBreakAtSpacesAndOnlyThenInsideWords) {
    const float width = WidthOf("one two");
    // Spaces give no glyph, hence "onetwo"; a width that is exactly met still holds the words.
    EXPECT_EQ(Lines("one two six", width), "onetwo|six");
    EXPECT_EQ(Lines("one <nobr>two s</nobr>", width), "one|twos");
    EXPECT_EQ(Lines("a\nb", width), "a|b");
    EXPECT_EQ(Lines("mmmmm", WidthOf("mmm")), "mmm|mm");
    // The empty middle line has no glyph, so only lineCount can show it.
    EXPECT_EQ(TextLayout::Make("a\n\nb", {}).lineCount, 3);
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay) {
    const float width = WidthOf("Treasure Vault");
    const auto sizeIn = [](float room) { return TextLayout::Make("Treasure Vault", {.minSize = 10}, {room, 30}).size; };
    EXPECT_EQ(sizeIn(width), 22);
    // Three quarters of the width allow at most 22 * 0.75 = 16.5.
    EXPECT_LE(sizeIn(width * 0.75f), 16.5f);
    EXPECT_GT(sizeIn(width * 0.75f), 15.5f);
    EXPECT_FLOAT_EQ(sizeIn(5), 10);
}

TEST_F(TextTest, PairsAreKerned) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
}

} // namespace
