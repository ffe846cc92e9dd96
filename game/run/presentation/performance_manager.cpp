/*
 * Counts frames over chunks of three seconds and turns the average into a tier, which in turn sets
 * the frame cap. The Init event restarts the measurement; it then repeats for as long as the
 * routine lives.
 */
#include "game/run/presentation/performance_manager.h"

#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/time/game_time.h"

REGISTER_COMPONENT(PerformanceManager);

namespace {

// Frames a second: the least that earns a tier, and the cap in the tier below it.
constexpr float MEDIUM_FRAME_RATE = 25;
constexpr float FAST_FRAME_RATE = 40;
constexpr int SLOW_FRAME_CAP = 30;
constexpr int MEDIUM_FRAME_CAP = 45;

} // namespace

void PerformanceManager::Start() {
    ResourceManager::AddToLoadingQueue(this,
                                       [](PerformanceManager* self) { self->initialMaxFrameRate = Time::FrameCap(); });
    EventManager::AddListener<Events::Core::Init>(this, [this] {
        StopAllRoutines();
        StartRoutine(Measure());
    });
}

Routine PerformanceManager::Measure() {
    SetTier(FAST);
    while (true) {
        int frames = 0;
        for (float elapsed = 0; elapsed < MEASURE_CHUNK_DURATION; ++frames) {
            // Unscaled, so that slowed or paused game time does not distort the count.
            elapsed += GameTime::UnscaledDeltaTime();
            co_await NextFrame();
        }
        const float averageFps = float(frames) / MEASURE_CHUNK_DURATION;
        // 90 frames in a chunk make 30 a second: MEDIUM, capped at 45. Each cap lies above the
        // rate that earns the next tier (30 over 25, 45 over 40), so a device can climb back.
        SetTier(averageFps < MEDIUM_FRAME_RATE ? SLOW : averageFps < FAST_FRAME_RATE ? MEDIUM : FAST);
    }
}

void PerformanceManager::SetTier(int tier) {
    // Stores the new tier and compares the old one, so the cap is touched only on a change.
    if (std::exchange(performanceTier, tier) == tier) return;
    Time::SetFrameCap(tier == SLOW ? SLOW_FRAME_CAP : tier == MEDIUM ? MEDIUM_FRAME_CAP : initialMaxFrameRate);
}
