/*
 * Blends the rate of single frames into a running value that starts at the frame cap. From 60, a
 * frame of 0.02 seconds (rate 50) gives 55.00.
 */
#include "framework/core/debug/overlays/frame_rate.h"

#include "engine/app/time.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FrameRate);

namespace {
constexpr float UPDATE_INTERVAL = 1.0f / 3; // seconds
constexpr float SMOOTHING = 0.5f;
} // namespace

void FrameRate::Start() {
    frameRate = float(Time::FrameCap());
}

void FrameRate::Update() {
    const float frameTime = Time::UnscaledDelta();
    timer += frameTime;
    if (timer <= UPDATE_INTERVAL || frameTime <= 0) return;
    // Subtracting instead of zeroing carries the overshoot into the next interval.
    timer -= UPDATE_INTERVAL;
    frameRate += (1 / frameTime - frameRate) * SMOOTHING;
    Object().Get<Text>().SetText(Format("{0:0.00}", frameRate));
}
