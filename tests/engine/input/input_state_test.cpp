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
    EXPECT_FLOAT_EQ(input.StickPosition(Stick::LEFT).x, std::sqrt(0.5f));
    EXPECT_TRUE(input.WasPressed(PadButton::SOUTH));

    input.SetArrowsSteer(false);
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0, 1));
    input.SetTyping(true);
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0));
    EXPECT_FALSE(input.IsHeld(PadButton::SOUTH));
}
