/*
 * Plays a whole session with a virtual SDL pad: plugging in, steering, pressing, rumbling and
 * pulling out. A change on the pad reaches the input state only through the next call of frame,
 * which drains SDL's events, reports the sticks and then begins the input frame.
 */
#include "engine/input/input_state.h"
#include "host/desktop/gamepads.h"

#include <SDL.h>

namespace {

TEST(Gamepads, APadThatIsPluggedInLaterSteersPressesAndRumblesUntilItIsPulled) {
    // SDL drops joystick input while the application has no focused window, and this test opens
    // none.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Gamepads gamepads;
    InputState input;
    const auto frame = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) gamepads.HandleEvent(event, input);
        gamepads.ReportSticks(input);
        input.BeginFrame();
    };
    // One frame passes without a pad, so that the attachment below counts as a later one.
    frame();

    int strength = 0;
    // The rumble callback stores the low motor's strength through userdata, then returns 0, which
    // SDL reads as success.
    const SDL_VirtualJoystickDesc description = {
        .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
        .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
        .naxes = SDL_CONTROLLER_AXIS_MAX,
        .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
        .userdata = &strength,
        .Rumble = [](void* seen, Uint16 low, Uint16) { return *static_cast<int*>(seen) = low, 0; },
    };
    const int device = SDL_JoystickAttachVirtualEx(&description);
    frame();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(pad, nullptr);

    // This is about 12% of the axis range, small enough that the stick must still read as centred.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -4000);
    frame();
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0));

    // SDL's vertical axis grows downwards, so its minimum is a full push up, expected as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    frame();
    EXPECT_NEAR(input.StickPosition(Stick::LEFT).y, 1, 1e-3);
    EXPECT_TRUE(input.WasPressed(PadButton::SOUTH));

    gamepads.Rumble(255);
    EXPECT_EQ(strength, UINT16_MAX);
    gamepads.Rumble(0);
    EXPECT_EQ(strength, 0);

    SDL_JoystickDetachVirtual(device);
    frame();
    EXPECT_EQ(input.StickPosition(Stick::LEFT), Vec2(0));
    EXPECT_FALSE(input.IsHeld(PadButton::SOUTH));
}

} // namespace
