/*
 * Translates SDL events into reports to the engine's `InputState`, choosing by the event's type.
 * Mouse and fingers both end up as touches: the left button drives the touch `MOUSE_ID`, and
 * fingers get the ids above it. Positions go through the window, which turns them into screen
 * positions. Nothing is remembered between events, so each report rests on its event alone.
 */
#include "host/desktop/input_events.h"

#include "engine/input/input_state.h"
#include "host/desktop/game_window.h"

#include <SDL.h>

namespace {

// Keys go by their place on the keyboard, so that W A S D is a stick in every layout.
std::optional<Key> KeyOf(SDL_Scancode code) {
    // Works only where both enumerations run on without gaps: C is 2 after A in SDL, so it becomes
    // `Key::A` + 2.
    const auto counted = [code](SDL_Scancode from, Key first) { return Key(int(first) + (code - from)); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return counted(SDL_SCANCODE_A, Key::A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return counted(SDL_SCANCODE_1, Key::DIGIT_1);
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9) return counted(SDL_SCANCODE_KP_1, Key::DIGIT_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(SDL_SCANCODE_F1, Key::F1);
    switch (code) {
    // SDL numbers 0 after 9, on the main row as on the keypad, so the zeros fall outside the
    // ranges above.
    case SDL_SCANCODE_0:
    case SDL_SCANCODE_KP_0: return Key::DIGIT_0;
    case SDL_SCANCODE_LEFT: return Key::LEFT;
    case SDL_SCANCODE_RIGHT: return Key::RIGHT;
    case SDL_SCANCODE_UP: return Key::UP;
    case SDL_SCANCODE_DOWN: return Key::DOWN;
    case SDL_SCANCODE_SPACE: return Key::SPACE;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::RETURN;
    case SDL_SCANCODE_ESCAPE:
    // SDL's scancode for the back button on Android.
    case SDL_SCANCODE_AC_BACK: return Key::ESCAPE;
    case SDL_SCANCODE_TAB: return Key::TAB;
    case SDL_SCANCODE_BACKSPACE: return Key::BACKSPACE;
    case SDL_SCANCODE_DELETE: return Key::DELETE;
    case SDL_SCANCODE_HOME: return Key::HOME;
    case SDL_SCANCODE_END: return Key::END;
    case SDL_SCANCODE_PAGEUP: return Key::PAGE_UP;
    case SDL_SCANCODE_PAGEDOWN: return Key::PAGE_DOWN;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return Key::SHIFT;
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL: return Key::CONTROL;
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT: return Key::ALT;
    case SDL_SCANCODE_GRAVE: return Key::BACKQUOTE;
    case SDL_SCANCODE_SLASH:
    case SDL_SCANCODE_KP_DIVIDE: return Key::SLASH;
    case SDL_SCANCODE_BACKSLASH: return Key::BACKSLASH;
    case SDL_SCANCODE_MINUS:
    case SDL_SCANCODE_KP_MINUS: return Key::MINUS;
    case SDL_SCANCODE_EQUALS: return Key::EQUALS;
    // The main row has no plus scancode of its own, so only the keypad gives this key.
    case SDL_SCANCODE_KP_PLUS: return Key::PLUS;
    case SDL_SCANCODE_COMMA: return Key::COMMA;
    case SDL_SCANCODE_PERIOD: return Key::PERIOD;
    case SDL_SCANCODE_SEMICOLON: return Key::SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return Key::QUOTE;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LEFT_BRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RIGHT_BRACKET;
    default: return std::nullopt;
    }
}

void ReportKey(const SDL_KeyboardEvent& event, InputState& input) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    if (!key) return;
    // SDL repeats the key-down while a key is held. Repeats are dropped, except for backspace: it
    // is reported released and then, below, pressed again, so that each repeat counts as a new
    // press.
    if (event.repeat) {
        if (key != Key::BACKSPACE) return;
        input.ReportKey(*key, false); // held down, it goes on erasing
    }
    input.ReportKey(*key, event.state == SDL_PRESSED);
}

void ReportMouseButton(const SDL_MouseButtonEvent& event, const GameWindow& window, InputState& input) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Touch::Phase phase = event.state == SDL_PRESSED ? Touch::Phase::BEGAN : Touch::Phase::ENDED;
    input.ReportTouch(Touch::MOUSE_ID, phase, window.PointToScreen(Vec2(event.x, event.y)));
}

void ReportMouseMotion(const SDL_MouseMotionEvent& event, const GameWindow& window, InputState& input) {
    const Vec2 position = window.PointToScreen(Vec2(event.x, event.y));
    // `state` is the set of buttons held during the motion, so moving with only another button
    // down is still a hover.
    if (event.state & SDL_BUTTON_LMASK)
        input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::MOVED, position);
    else
        input.ReportHover(position);
}

void ReportFinger(const SDL_TouchFingerEvent& event, Touch::Phase phase, const GameWindow& window, InputState& input) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // a touchpad moves the mouse
    // SDL's finger ids have 64 bits, of which the low 16 are kept, so the sum cannot fall on
    // `MOUSE_ID`: finger 0 becomes `MOUSE_ID` + 1, and finger 65538 becomes `MOUSE_ID` + 3.
    const int id = Touch::MOUSE_ID + 1 + static_cast<uint16_t>(event.fingerId);
    // SDL gives fingers as shares of the window from 0 to 1, but the mouse in window coordinates,
    // hence the different conversion.
    input.ReportTouch(id, phase, window.ShareToScreen({event.x, event.y}));
}

} // namespace

void ReportInputEvent(const SDL_Event& event, const GameWindow& window, InputState& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return ReportKey(event.key, input);
    case SDL_TEXTINPUT: return input.ReportText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ReportMouseButton(event.button, window, input);
    case SDL_MOUSEMOTION: return ReportMouseMotion(event.motion, window, input);
    // `preciseY` keeps the fractions of a notch that smooth wheels and touchpads send.
    case SDL_MOUSEWHEEL: return input.ReportWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN: return ReportFinger(event.tfinger, Touch::Phase::BEGAN, window, input);
    case SDL_FINGERMOTION: return ReportFinger(event.tfinger, Touch::Phase::MOVED, window, input);
    case SDL_FINGERUP: return ReportFinger(event.tfinger, Touch::Phase::ENDED, window, input);
    default: return;
    }
}
