/*
 * Reports raw touches, keys and buttons to an InputState and reads them back frame by frame.
 * Reports wait until BeginFrame takes them in, so several may arrive between two frames without
 * the short ones being lost.
 */
#include "engine/input/input_state.h"

#include <gtest/gtest.h>

TEST(InputState, SpreadsTheQuickestTapOverTwoFrames) {
    InputState input;
    input.ReportTouch(3, Touch::Phase::BEGAN, {1, 1});
    input.ReportTouch(3, Touch::Phase::ENDED, {2, 1});
    for (Touch::Phase phase : {Touch::Phase::BEGAN, Touch::Phase::ENDED}) {
        input.BeginFrame();
        ASSERT_EQ(input.Touches().size(), 1U);
        EXPECT_EQ(input.Touches()[0].phase, phase);
    }
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputState, TheKeyboardIsAPadUnlessItIsTyping) {
    InputState input;
    for (Key key : {Key::W, Key::RIGHT, Key::SPACE}) input.ReportKey(key, true);
    input.BeginFrame();
    // W and the right arrow together make a diagonal, shortened to length 1, so x is the root of
    // one half and not 1.
    EXPECT_FLOAT_EQ(input.StickPosition(Stick::LEFT).x, std::sqrt(0.5f));
    EXPECT_TRUE(input.WasPressed(PadButton::SOUTH));

    // Both switches act at once, without a new frame: first W alone steers, then nothing does.
    input.SetArrowsSteer(false);
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0, 1));
    input.SetTyping(true);
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0));
    EXPECT_FALSE(input.IsHeld(PadButton::SOUTH));
}

// Thousands of changes in one frame, more than anyone's fingers make, must not keep the next real one waiting.
TEST(InputState, AFloodLeavesNothingHeldAndIsOverWithinASecond) {
    InputState input;
    // This finger and key go down before the flood and up after it, so their releases must not be
    // lost among 160,000 other reports.
    input.ReportTouch(1, Touch::Phase::BEGAN, {5, 5});
    input.ReportKey(Key::W, true);
    for (int change = 0; change < 20'000; ++change) {
        input.ReportTouch(0, Touch::Phase::BEGAN, {float(change % 500), 9});
        input.ReportTouch(0, Touch::Phase::MOVED, {float(change % 300), 7});
        input.ReportTouch(0, Touch::Phase::ENDED, {float(change % 400), 8});
        input.ReportKey(Key(change % 60), true);
        input.ReportKey(Key(change % 60), false);
        input.ReportButton(PadButton(change % 12), true);
        input.ReportButton(PadButton(change % 12), false);
        input.ReportText("a");
    }
    input.ReportTouch(1, Touch::Phase::ENDED, {6, 6});
    input.ReportKey(Key::W, false);
    for (int frame = 0; frame < 60; ++frame) input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());
    for (Key key : EnumValues<Key>()) EXPECT_FALSE(input.IsHeld(key)) << EnumName(key);

    input.ReportTouch(0, Touch::Phase::BEGAN, {3, 3});
    // One frame must suffice for the new touch, which shows that no backlog is left.
    input.BeginFrame();
    ASSERT_EQ(input.Touches().size(), 1U);
    EXPECT_EQ(input.Touches()[0].phase, Touch::Phase::BEGAN);
}
