/*
 * Smooths the frame time in an endless routine and periodically sends its inverse as whole frames
 * per second. Start only registers a listener; the Init event starts the measuring.
 */
#include "framework/services/analytics/fps_analytics.h"

#include "engine/app/time.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/analytics/analytics.h"

#include <algorithm>

namespace {

// Seconds of real time.
constexpr float MAX_MEASURED_FRAME_TIME = 0.1f;
constexpr float MIN_MEASURED_FRAME_TIME = 0.001f;
constexpr float MEASURE_START_DELAY = 10;
constexpr float SEND_INTERVAL = 180;
constexpr double LONG_AGO = -1800;

} // namespace

REGISTER_COMPONENT(FpsAnalytics);

void FpsAnalytics::Start() {
    EventManager::AddListener<Events::Core::Init>(this, [this] { StartRoutine(Measure()); });
}

Routine FpsAnalytics::Measure() {
    co_await RealSeconds(MEASURE_START_DELAY);
    // Far enough in the past that the first usable sample is sent at once.
    double lastSendTime = LONG_AGO;
    while (true) {
        const float sample = std::min(Time::UnscaledDelta(), MAX_MEASURED_FRAME_TIME);
        // Each sample moves the average halfway: 0.016 followed by 0.032 gives 0.024. A tiny
        // average is replaced outright, which covers the initial 0.
        frameTime = frameTime < MIN_MEASURED_FRAME_TIME ? sample : frameTime + (sample - frameTime) * 0.5f;
        if (frameTime > 0 && Time::UnscaledNow() - lastSendTime >= SEND_INTERVAL) {
            Analytics::SendCustomEvent({"GA", "AverageFPS"}, static_cast<int>(1 / frameTime));
            lastSendTime = Time::UnscaledNow();
        }
        co_await NextFrame();
    }
}
