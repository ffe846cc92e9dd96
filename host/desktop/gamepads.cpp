/*
 * Tracks the connected gamepads and merges them into one set of controls for the engine. Device
 * and button events are handled as they arrive, while sticks are polled on request. Rumble goes to
 * all open pads. The map of open pads, keyed by SDL's instance id, is what these steps share.
 */
#include "host/desktop/gamepads.h"

#include "engine/input/input_state.h"

#include <SDL.h>

#include <utility>

namespace {

constexpr float DEAD_ZONE = 0.2f; // of a stick's travel
constexpr Uint32 RUMBLE_MILLISECONDS = 100;

// Buttons without a counterpart in the engine give nothing, and their events are dropped.
std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::SOUTH;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::EAST;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::WEST;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::NORTH;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DOWN;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::START;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::SELECT;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LEFT_SHOULDER;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RIGHT_SHOULDER;
    default: return std::nullopt;
    }
}

// Grows smoothly from zero at the edge of the dead zone.
Vec2 ReadStick(SDL_GameController* pad, Stick stick) {
    const bool left = stick == Stick::LEFT;
    const int x = SDL_GameControllerGetAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX);
    const int y = SDL_GameControllerGetAxis(pad, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY);
    // SDL's y axis grows downwards, so it is negated to make up positive.
    const Vec2 position = Vec2(x, -y) / float{SDL_JOYSTICK_AXIS_MAX};
    const float travel = glm::length(position);
    // A travel of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 in the same direction. A stick at rest takes
    // the first branch, which also avoids dividing by zero.
    return travel <= DEAD_ZONE ? Vec2(0) : position / travel * (travel - DEAD_ZONE) / (1 - DEAD_ZONE);
}

} // namespace

Gamepads::Gamepads() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0"); // SOUTH is the lower button, whatever is printed on it
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);                  // if this fails, no pad ever turns up
}

Gamepads::~Gamepads() {
    // Pads are closed before the subsystem they belong to shuts down.
    for (const auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Gamepads::HandleEvent(const SDL_Event& event, InputState& input) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // When a pad is added, the event holds a device index, but on removal it holds the
        // instance id. The map therefore uses the id read from the opened pad.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which))
            pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        // An id that was never opened extracts nothing, and nothing is closed.
        if (const auto removed = pads.extract(event.cdevice.which)) SDL_GameControllerClose(removed.mapped());
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const auto button = ButtonOf(event.cbutton.button))
            input.ReportButton(*button, event.cbutton.state == SDL_PRESSED);
        break;
    default: break;
    }
}

void Gamepads::ReportSticks(InputState& input) const {
    for (const Stick stick : {Stick::LEFT, Stick::RIGHT}) {
        Vec2 furthest(0);
        for (const auto& [id, pad] : pads) {
            const Vec2 position = ReadStick(pad, stick);
            // With several pads the stick pushed furthest wins, so an idle pad does not cancel one
            // in use.
            if (glm::length(position) > glm::length(furthest)) furthest = position;
        }
        // Reported even when it is zero, so a released stick or an unplugged pad returns to the
        // centre.
        input.ReportStick(stick, furthest);
    }
}

void Gamepads::Rumble(int amplitude) {
    // Repeated zeros are skipped, but the first zero after a rumble goes through and stops it.
    if (std::exchange(lastAmplitude, amplitude) == 0 && amplitude == 0) return;
    // Scales 0..255 to SDL's 16 bits: 255 gives 65535, and 128 gives 32896.
    const auto strength = static_cast<Uint16>(amplitude * UINT16_MAX / UINT8_MAX);
    // Each call lasts 100 milliseconds, so a steady rumble must be renewed and dies out by itself
    // when the calls stop.
    for (const auto& [id, pad] : pads) SDL_GameControllerRumble(pad, strength, strength, RUMBLE_MILLISECONDS);
}
