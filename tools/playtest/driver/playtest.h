#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/simulation.h"

// Plays scripts on a simulated device.
class Playtest final : public Simulation {
public:
    enum class Status { PASSED = 0, FAILED = 1, BAD_INPUT = 2 };

    struct Result {
        Status status = Status::PASSED;
        std::string report; // the line, the reason and the state
    };

    using Simulation::Simulation;

    // Launches the application for the first script; a later one goes on where the last has ended.
    Result Run(std::string_view script);

    // Logged errors that contain `text` are expected.
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    // Throws CommandFailed when the application is not running.
    void RequireRunning() const;
    // The same, also when it is in the background.
    void RequireForeground() const;
    // From the script's pixels, which count from the top left, to their centres in the engine's.
    Vec2 ScreenPoint(double x, double y) const { return {x + 0.5, host.screen.size.y - y - 0.5}; }

private:
    Result JudgeLog(const std::vector<std::string>& errorPlaces);
    std::string StateReport();

    std::vector<std::string> allowed;
    bool hasLaunched = false;
};
