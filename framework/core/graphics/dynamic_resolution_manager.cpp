#include "framework/core/graphics/dynamic_resolution_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/app.h"

#include <algorithm>

namespace {

// Calm frames add to a counter, and the scale rises when it is full.
constexpr int SCALE_RAISE_COUNTER_LIMIT = 360;
constexpr int SCALE_RAISE_COUNTER_SMALL_INCREMENT = 3;
constexpr int SCALE_RAISE_COUNTER_BIG_INCREMENT = 10;

// Shares of the desired frame time.
constexpr double HEADROOM_THRESHOLD = 0.06;
constexpr double DELTA_THRESHOLD = 0.035;
constexpr float SCALE_HEADROOM_CLAMP_MIN = 0.1f;
constexpr float SCALE_HEADROOM_CLAMP_MAX = 0.5f;

constexpr float SCALE_INCREASE_BASIS = 0.035f;
constexpr float SCALE_INCREASE_SMALL_FACTOR = 0.25f;
constexpr float SCALE_INCREASE_BIG_FACTOR = 1;

constexpr float MAX_SCALE_FACTOR = 1;
constexpr float MIN_SCALE = 0.1f;
constexpr float NEARLY_FULL_SCALE = 0.95f; // not worth the cost of scaling
constexpr float MIN_DPI = 150;
constexpr float MAX_DPI = 2000;

constexpr int FRAME_RATE_TOLERANCE = 5;
constexpr int HIGHEST_DEFENDED_FRAME_RATE = 55;
constexpr double MAX_GPU_FRAME_TIME = 50; // milliseconds
constexpr float SETTLING_TIME = 1;        // real seconds after a restart, whose frames say nothing

} // namespace

REGISTER_COMPONENT(DynamicResolutionManager);

void DynamicResolutionManager::Describe(Fields& fields) {
    fields("overrideActive", overrideActive);
}

void DynamicResolutionManager::Start() {
    if (!App::IsDynamicResolutionEnabled()) return;
    canUpdate = true;
    EventManager::AddListener<Events::Core::Init>(this, [this] { StartRoutine(Settle()); });
}

void DynamicResolutionManager::OnDestroy() {
    if (systemEnabled) Renderer::SetBufferScale(MAX_SCALE_FACTOR);
}

Routine DynamicResolutionManager::Settle() {
    currentScaleFactor = 1;
    readyToMeasure = false;
    co_await RealSeconds(SETTLING_TIME);
    readyToMeasure = true;
}

void DynamicResolutionManager::Enable() {
    Instance().systemEnabled = true;
}

void DynamicResolutionManager::Disable() {
    Instance().systemEnabled = false;
    ResetScale();
}

void DynamicResolutionManager::ResetScale() {
    Instance().SetNewScale(MAX_SCALE_FACTOR);
}

double DynamicResolutionManager::GetMinDesiredFrameRate() {
    return std::min(Time::FrameCap() - FRAME_RATE_TOLERANCE, HIGHEST_DEFENDED_FRAME_RATE);
}

double DynamicResolutionManager::GetDesiredFrameTime() {
    return 1000 / GetMinDesiredFrameRate();
}

float DynamicResolutionManager::GetDpi() {
    return std::clamp(Engine::GetHost().GetScreen().dpi, MIN_DPI, MAX_DPI);
}

void DynamicResolutionManager::Update() {
    Adapt(Renderer::GetFrameStats().gpuMilliseconds);
}

void DynamicResolutionManager::Adapt(double gpuMilliseconds) {
    if (!canUpdate || !systemEnabled) return;
    if (!overrideActive) return SetNewScale(MAX_SCALE_FACTOR);
    Measure(gpuMilliseconds);
    const double headroom = GetDesiredFrameTime() - gpuFrameTime;
    if (headroom < 0 && ResourceManager::IsLoadingDone())
        Lower(-headroom);
    else if (gpuTimeDelta > headroom)
        Lower(gpuTimeDelta);
    else
        CountTowardsRaise(headroom);
}

void DynamicResolutionManager::Measure(double gpuMilliseconds) {
    if (!std::exchange(firstFrameSkipped, true)) return;
    if (gpuFrameTime != 0) gpuTimeDelta = gpuMilliseconds - gpuFrameTime;
    gpuFrameTime = readyToMeasure ? std::min(gpuMilliseconds, MAX_GPU_FRAME_TIME) : 0;
}

void DynamicResolutionManager::Lower(double excess) {
    scaleRaiseCounter = 0;
    SetNewScale(currentScaleFactor - static_cast<float>(excess / GetDesiredFrameTime()));
}

void DynamicResolutionManager::CountTowardsRaise(double headroom) {
    const double desired = GetDesiredFrameTime();
    if (gpuTimeDelta < 0)
        scaleRaiseCounter += SCALE_RAISE_COUNTER_BIG_INCREMENT;
    else if (headroom > desired * HEADROOM_THRESHOLD && gpuTimeDelta < desired * DELTA_THRESHOLD)
        scaleRaiseCounter += SCALE_RAISE_COUNTER_SMALL_INCREMENT;
    if (scaleRaiseCounter < SCALE_RAISE_COUNTER_LIMIT) return;

    scaleRaiseCounter = 0;
    const float spare =
        std::clamp(static_cast<float>(headroom / desired), SCALE_HEADROOM_CLAMP_MIN, SCALE_HEADROOM_CLAMP_MAX);
    const float boldness = (spare - SCALE_HEADROOM_CLAMP_MIN) / (SCALE_HEADROOM_CLAMP_MAX - SCALE_HEADROOM_CLAMP_MIN);
    SetNewScale(currentScaleFactor +
                SCALE_INCREASE_BASIS * std::lerp(SCALE_INCREASE_SMALL_FACTOR, SCALE_INCREASE_BIG_FACTOR, boldness));
}

void DynamicResolutionManager::SetNewScale(float factor) {
    currentScaleFactor = std::clamp(factor, 0.0f, 1.0f);
    const float minAcceptableDpi = state == State::UI ? App::GetDynamicResolutionMinAcceptableUiDpi()
                                                      : App::GetDynamicResolutionMinAcceptableInGameDpi();
    const float scale = std::lerp(std::min(minAcceptableDpi / GetDpi(), 1.0f), MAX_SCALE_FACTOR, currentScaleFactor);
    Renderer::SetBufferScale(scale >= NEARLY_FULL_SCALE ? 1 : std::max(scale, MIN_SCALE));
}
