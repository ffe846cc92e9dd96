// Plays a run as a fair player would: it sees only the screen, looks up a few times a second, and acts only through the
// stick and taps. It does nothing on result screens or in menus.
#pragma once

#include <string_view>

#include "engine/core/random.h"
#include "tools/playtest/driver/autopilot/surroundings.h"

class InputState;
class Simulation;

class Autopilot final {
public:
    // IDLE takes cards and chests but never moves.
    enum class Mode { OFF, IDLE, ON };

    // Puts an autopilot in charge of the simulation, across launches, in place of any earlier one.
    static void Engage(Simulation& simulation, Mode mode);

    Autopilot(InputState& input, Mode mode) : input(&input), mode(mode) {}

    // To be called before each frame.
    void operator()();

private:
    void AnswerScreens();
    // False when no such object can be seen and touched.
    bool Tap(std::string_view pathEnd);
    void Tap(Vec2 position);

    InputState* input;
    Mode mode;
    Lookout lookout;
    Vec3 heading{0};
    RandomStream tremor;
};
