#pragma once

// What the player's fingers, keys and pad do in this frame. The host reports changes as they come; each frame takes
// them over, and leaves a release for the next frame if its press is new, so that the quickest tap is seen.
// Positions are in screen pixels from the lower left corner.

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

// ESCAPE is the back key.
NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, DIGIT_0, DIGIT_1, DIGIT_2,
           DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11,
           F12, LEFT, RIGHT, UP, DOWN, SPACE, RETURN, ESCAPE, TAB, BACKSPACE, DELETE, HOME, END, PAGE_UP, PAGE_DOWN,
           SHIFT, CONTROL, ALT, BACKQUOTE, SLASH, BACKSLASH, MINUS, EQUALS, PLUS, COMMA, PERIOD, SEMICOLON, QUOTE,
           LEFT_BRACKET, RIGHT_BRACKET);

// LEFT to DOWN are the d-pad.
NAMED_ENUM(PadButton, SOUTH, EAST, WEST, NORTH, LEFT, RIGHT, UP, DOWN, START, SELECT, LEFT_SHOULDER, RIGHT_SHOULDER);

enum class Stick { LEFT, RIGHT };

// A finger on the screen. The left mouse button is a finger too.
struct Touch {
    enum class Phase { BEGAN, MOVED, STATIONARY, ENDED, CANCELED };

    static constexpr int MOUSE_ID = 0;

    bool IsOver() const { return phase == Phase::ENDED || phase == Phase::CANCELED; }

    int id = 0;
    Phase phase = Phase::BEGAN;
    Vec2 position;
    Vec2 delta; // since the last frame
};

class InputState final {
public:
    // In the order in which they began. One that has ended is listed for that one frame.
    const std::vector<Touch>& Touches() const { return touches; }
    // Where the mouse or the first finger was last seen.
    Vec2 PointerPosition() const { return pointer; }
    // Notches turned in this frame; positive is away from the player.
    float Wheel() const { return wheel; }

    bool IsHeld(Key key) const { return held[Slot(key)]; }
    bool WasPressed(Key key) const { return pressed[Slot(key)]; }
    bool WasReleased(Key key) const { return released[Slot(key)]; }
    // The characters typed in this frame, as UTF-8. Return gives '\n' and backspace '\b'.
    const std::string& TypedText() const { return typed; }

    // The keyboard counts as a pad too: W A S D (and the arrows, unless they are developer keys) are its left stick,
    // 1 2 3 are d-pad left, up and right, and Space is the south button.
    bool IsHeld(PadButton button) const { return Test(held, button); }
    bool WasPressed(PadButton button) const { return Test(pressed, button); }
    bool WasReleased(PadButton button) const { return Test(released, button); }
    // +y is up; never longer than 1.
    Vec2 StickPosition(Stick stick) const;

    // While a text field has the keyboard, the keyboard is no pad, and shortcuts should keep quiet.
    bool IsTyping() const { return typing; }
    void SetTyping(bool value) { typing = value; }
    void SetArrowsSteer(bool value) { arrowsSteer = value; }

    // For the host
    void ReportTouch(int id, Touch::Phase phase, Vec2 position);
    void ReportHover(Vec2 position) { pointer = position; }
    void ReportWheel(float notches) { pendingWheel += notches; }
    void ReportKey(Key key, bool down);
    // Printable characters only: return and backspace follow from their keys.
    void ReportText(std::string text);
    void ReportButton(PadButton button, bool down);
    void ReportStick(Stick stick, Vec2 position) { sticks[int(stick)] = Math::ClampLength(position, 1); }
    // Lets go of everything, as when the window loses the focus.
    void ReleaseAll();
    // Forgets this frame's keys, buttons and sticks, which something in front of the game has taken.
    void DropKeysAndPad();

    // For the frame loop
    void BeginFrame();

private:
    static constexpr size_t FIRST_PAD_SLOT = 96;
    // Changes waiting for later frames, beyond which new presses and moves are dropped. A tap takes two frames, so a
    // burst of thousands would otherwise hold the screen for minutes.
    static constexpr size_t MAX_BACKLOG = 32;
    using Switches = std::bitset<128>;

    struct SwitchChange {
        size_t slot;
        bool down;
    };
    using Change = std::variant<Touch, SwitchChange, std::string>;

    static size_t Slot(Key key) { return size_t(key); }
    static size_t Slot(PadButton button) { return FIRST_PAD_SLOT + size_t(button); }
    bool Test(const Switches& switches, PadButton button) const;
    bool IsBackedUp() const;
    // False when the change must wait for the next frame.
    bool Apply(const Touch& change);
    bool Apply(const SwitchChange& change);
    bool Apply(const std::string& text);

    std::deque<Change> pending;
    std::vector<Touch> touches;
    Switches held;
    Switches pressed;
    Switches released;
    std::string typed;
    Vec2 sticks[2];
    Vec2 pointer;
    float wheel = 0;
    float pendingWheel = 0;
    bool typing = false;
    bool arrowsSteer = true;
};
