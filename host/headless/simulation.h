#pragma once

#include <functional>
#include <optional>

#include "engine/app/engine.h"
#include "host/headless/headless_host.h"

// Runs the application on a headless host, at 60 simulated frames a second and as fast as the machine allows, through
// any number of launches on the same profile.
class Simulation {
public:
    static constexpr double FRAME_TIME = 1.0 / 60;

    explicit Simulation(const HeadlessOptions& hostOptions = {}, EngineOptions options = {})
        : host(hostOptions), options(std::move(options)) {}

    // Kills the application first if it is running.
    void Launch();
    void Quit();
    // Sudden death: unfinished writes are lost.
    void Kill();
    bool IsRunning() const { return engine.has_value(); }

    // Time passes even when the application is not running, or in the background.
    void Step(int frames = 1);
    void RunFor(double seconds);
    // Runs frames until `condition` holds. False when it still does not after `timeout` seconds.
    bool RunUntil(const std::function<bool()>& condition, double timeout);

    // Each of these takes a few frames. Positions are in pixels from the lower left corner.
    void Tap(Vec2 position);
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Press(Key key);
    void Press(PadButton button);

    // Holds the left stick there, as a thumb would, whatever the application does meanwhile. Zero lets go.
    void Steer(Vec2 position);

    HeadlessHost host;
    EngineOptions options;
    // Called before each frame of a running application.
    std::function<void()> beforeFrame;
    // Called at each launch, before the first frame.
    std::function<void()> afterLaunch;

private:
    std::optional<Engine> engine;
    Vec2 heldStick{0};
};
