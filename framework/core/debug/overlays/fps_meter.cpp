#include "framework/core/debug/overlays/fps_meter.h"

#include "engine/app/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(FpsMeter);

namespace {
constexpr int MAX_SHOWN = 120;
constexpr float UPDATE_INTERVAL = 0.5f; // seconds
} // namespace

void FpsMeter::Update() {
    ++frames;
    seconds += Time::UnscaledDelta();
    if (seconds < UPDATE_INTERVAL) return;
    const int fps = Math::FloorToInt(float(frames) / seconds + 0.5f);
    // Three digits fit inside the string itself, so this allocates nothing.
    Object().Get<Text>().SetText(std::to_string(std::min(fps, MAX_SHOWN)));
    frames = 0;
    seconds = 0;
}
