/*
 * Drives the joystick with reported touches, stick readings and key presses, and reads back its
 * value, its knob and its pressed state. Finger() reports one touch and steps a frame, so an
 * expectation after it sees what that frame made of the touch. VJoystick and Input are read
 * through static calls; the test that needs another configuration therefore relaunches first.
 */
#include "framework/core/events/message_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/settings/app.h"
#include "tests/framework/interface/interface_test.h"

namespace {

using enum Touch::Phase;

// The distance has to be strictly below 0.001; the coordinates go to the listener so that a
// failure prints them.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << arg.x << ' ' << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.001f;
}

using InputTest = InterfaceTest;

TEST_F(InputTest, TheJoystickScalesWithTheScreenAndTrailsTheFinger) {
    host.screen.size = {1152, 2560};
    const float radius = 2 * VJoystick::Radius();
    Finger(0, BEGAN, CENTER);
    EXPECT_TRUE(VJoystick::Pressed());

    // Finger offsets in radii, run in this order because the origin trails behind. At 3 the origin
    // is pulled along to 2, so 2.25 then reads 0.25 and 1.5 reads -0.5. The 0.09 falls into the
    // dead zone.
    const std::pair<float, float> steering[] = {{0.09f, 0}, {0.5f, 0.5f}, {3, 1}, {2.25f, 0.25f}, {1.5f, -0.5f}};
    for (const auto& [radii, expected] : steering) {
        Finger(0, MOVED, CENTER + Vec2(radii * radius, 0));
        EXPECT_THAT(VJoystick::Get(), IsNear(expected, 0)) << radii;
        EXPECT_EQ(VJoystick::Dragging(), expected != 0);
        EXPECT_FALSE(VJoystick::Pressed());
    }
    Finger(0, ENDED, CENTER);
    EXPECT_FALSE(VJoystick::Down());
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 0));
    EXPECT_THAT(VJoystick::EndPosition(), IsNear(576, 512));
}

TEST_F(InputTest, AStaticJoystickKeepsItsOriginAndItsKnobOnTheRim) {
    Quit();
    Launch();
    App::SetCurrentConfig({.joystickConfig = {.enabled = true, .dynamic = false, .radius = 50}});
    Boot("<VJoystick/>");
    Finger(0, BEGAN, CENTER);
    Finger(0, MOVED, CENTER + Vec2(0, 300));
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 1));
    EXPECT_THAT(VJoystick::StartPosition(), IsNear(CENTER.x, CENTER.y));
    EXPECT_THAT(VJoystick::EndPosition(), IsNear(CENTER.x, CENTER.y + 50));
}

TEST_F(InputTest, ASecondFingerSteersOnlyOnceTheFirstHasLifted) {
    Finger(1, BEGAN, CENTER);
    Finger(2, BEGAN, {10, 10});
    Finger(2, MOVED, {200, 10});
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 0));
    Finger(1, ENDED, CENTER);
    EXPECT_TRUE(VJoystick::Pressed());
    // The second finger takes over from where it is now, not from (10, 10), where it went down.
    EXPECT_THAT(VJoystick::StartPosition(), IsNear(200, 10));
}

TEST_F(InputTest, AReleasedStickStopsAtOnceAndLiftsAFrameLater) {
    host.input.ReportStick(Stick::RIGHT, {0, 0.5f});
    Step();
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 0.5f));
    EXPECT_THAT(VJoystick::EndPosition() - VJoystick::StartPosition(), IsNear(0, VJoystick::Radius() / 2));
    host.input.ReportStick(Stick::RIGHT, {0, 0});
    Step();
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 0));
    // The value drops to zero in the first frame while the stick still counts as down; the lift
    // takes a second one.
    EXPECT_TRUE(VJoystick::Down());
    Step();
    EXPECT_FALSE(VJoystick::Down());
}

TEST_F(InputTest, AReplayStandsInForTheMouseUntilTheNextRestart) {
    MessageManager::Listen("CommonLevel", [] { return 4; });
    MessageManager::Listen("IsPlaying", [] { return true; });
    Press(Key::Z);
    EXPECT_EQ(Input::Instance().GetState(), Input::State::IDLE);
    Press(Key::X);
    Drag(CENTER, CENTER + Vec2(0, 300), 0.5);
    EventManager::Call(Events::Progression::Fail(0, false));

    Press(Key::Z);
    // 0.4 s lies within the recorded drag of 0.5 s. After 0.8 s the drag is over, yet a live
    // finger still counts for nothing until Init.
    RunFor(0.4);
    EXPECT_THAT(VJoystick::Get(), IsNear(0, 1));
    RunFor(0.4);
    Finger(0, BEGAN, CENTER);
    EXPECT_EQ(Input::GetTouchCount(), 0);
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(Input::GetTouchCount(), 1);
}

} // namespace
