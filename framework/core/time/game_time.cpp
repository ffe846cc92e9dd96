/*
 * Clamps the engine's frame times, sums them once a frame in Update, and converts them into whole
 * frames at the target rate. Scaled and unscaled time go through the same steps in two separate
 * Flow records. The sums move only in Update, while frame equivalents are worked out on the first
 * request in a frame.
 */
#include "framework/core/time/game_time.h"

#include "engine/app/time.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/app.h"

#include <algorithm>

namespace {

// One of the two flows of time, scaled or unscaled.
struct Flow {
    float sinceStart = 0;
    float equivalenceTimer = 0; // seconds not yet counted as frames
    int frameEquivalence = 1;

    void CountFrames(float deltaTime) {
        const float targetFrameTime = 1.0f / static_cast<float>(Time::FrameCap());
        equivalenceTimer += deltaTime;
        // The remainder is carried over. At a cap of 60, frames of 0.04 s count as 2, 2 and 3: 2.4
        // target frames leave 0.4, then 2.8 leave 0.8, then 3.2. A frame shorter than the target
        // still counts as 1, and the timer stops at 0 instead of going into debt.
        frameEquivalence = std::max(static_cast<int>(equivalenceTimer / targetFrameTime), 1);
        equivalenceTimer = std::max(equivalenceTimer - static_cast<float>(frameEquivalence) * targetFrameTime, 0.0f);
    }
};

struct Flows {
    Flow scaled;
    Flow unscaled;
    int lastFrameEquivalenceUpdateFrameNumber = -1;
};

AppStatic<Flows> flows;

const Flows& CountedFlows() {
    // Stores the current frame number while testing the old one, so later calls in the same frame
    // do not add its time twice.
    if (std::exchange(flows->lastFrameEquivalenceUpdateFrameNumber, Time::FrameCount()) != Time::FrameCount()) {
        flows->scaled.CountFrames(GameTime::DeltaTime());
        flows->unscaled.CountFrames(GameTime::UnscaledDeltaTime());
    }
    return *flows;
}

} // namespace

REGISTER_COMPONENT(GameTime);

void GameTime::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameTime::Init);
}

void GameTime::Init() {
    DebugConsole::AddCommand("slowdown", "Halves the timescale", SlowDown, "time");
    DebugConsole::AddCommand("speedup", "Doubles the timescale", SpeedUp, "time");
    // The console commands exist either way; only the keys depend on the configuration.
    if (!App::GetShortcutsConfig().time) return;
    DebugShortcuts::Add(Key::PERIOD, "slowdown");
    DebugShortcuts::Add(Key::SLASH, "speedup");
}

void GameTime::Update() {
    flows->scaled.sinceStart += DeltaTime();
    flows->unscaled.sinceStart += UnscaledDeltaTime();
}

float GameTime::DeltaTime() {
    // The cap follows the scale: at double speed a frame may reach 2/15 s, which is still 1/15 s
    // of unscaled time.
    return std::min(Time::Delta(), Time::Scale() * MAX_DELTA_TIME);
}

float GameTime::UnscaledDeltaTime() {
    return std::min(Time::UnscaledDelta(), MAX_DELTA_TIME);
}

float GameTime::TimeSinceStart() {
    return flows->scaled.sinceStart;
}

float GameTime::UnscaledTimeSinceStart() {
    return flows->unscaled.sinceStart;
}

float GameTime::RealTimeSinceStart() {
    // This is the clamped sum, so it falls behind a wall clock whenever a frame exceeds the cap.
    return UnscaledTimeSinceStart();
}

int GameTime::FrameEquivalence() {
    return CountedFlows().scaled.frameEquivalence;
}

int GameTime::UnscaledFrameEquivalence() {
    return CountedFlows().unscaled.frameEquivalence;
}

void GameTime::SpeedUp() {
    Time::SetScale(Time::Scale() * 2);
}

void GameTime::SlowDown() {
    Time::SetScale(Time::Scale() / 2);
}
