/*
 * Compares the GPU time of a frame with a time budget and moves a factor between 0 and 1, which
 * SetNewScale turns into the renderer's buffer scale. Adapt first lets Measure store the frame
 * time and its change, then chooses Lower or CountTowardsRaise. Events::Core::Init starts Settle,
 * and until its wait is over the stored time is held at zero. OnDestroy sets the buffer scale
 * directly, and Settle the factor.
 */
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
constexpr int ScaleRaiseCounterLimit = 360;
constexpr int ScaleRaiseCounterSmallIncrement = 3;
constexpr int ScaleRaiseCounterBigIncrement = 10;

// Shares of the desired frame time.
constexpr double HeadroomThreshold = 0.06;
constexpr double DeltaThreshold = 0.035;
constexpr float ScaleHeadroomClampMin = 0.1f;
constexpr float ScaleHeadroomClampMax = 0.5f;

constexpr float ScaleIncreaseBasis = 0.035f;
constexpr float ScaleIncreaseSmallFactor = 0.25f;
constexpr float ScaleIncreaseBigFactor = 1;

constexpr float MaxScaleFactor = 1;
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
    CanUpdate = true;
    EventManager::AddListener<Events::Core::Init>(this, [this] { StartRoutine(Settle()); });
}

void DynamicResolutionManager::OnDestroy() {
    // The scale is held by the renderer, so it is put back here; after Disable that has already
    // happened.
    if (SystemEnabled) Renderer::SetBufferScale(MaxScaleFactor);
}

Routine DynamicResolutionManager::Settle() {
    CurrentScaleFactor = 1;
    readyToMeasure = false;
    co_await RealSeconds(SETTLING_TIME);
    readyToMeasure = true;
}

void DynamicResolutionManager::Enable() {
    Instance().SystemEnabled = true;
}

void DynamicResolutionManager::Disable() {
    Instance().SystemEnabled = false;
    ResetScale();
}

void DynamicResolutionManager::ResetScale() {
    Instance().SetNewScale(MaxScaleFactor);
}

double DynamicResolutionManager::GetMinDesiredFrameRate() {
    // A cap of 60 gives 55 frames a second and a budget of about 18.2 ms, a cap of 30 gives 25 and
    // 40 ms, and 120 still gives 55.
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
    if (!CanUpdate || !SystemEnabled) return;
    if (!overrideActive) return SetNewScale(MaxScaleFactor);
    Measure(gpuMilliseconds);
    // A frame may be on time and still lower the scale: with a budget of 18.2 ms, a frame of 16 ms
    // that grew by 4 leaves 2.2, less than another such rise would take.
    const double headroom = GetDesiredFrameTime() - GPUFrameTime;
    if (headroom < 0 && ResourceManager::IsLoadingDone())
        Lower(-headroom);
    else if (GPUTimeDelta > headroom)
        Lower(GPUTimeDelta);
    else
        CountTowardsRaise(headroom);
}

void DynamicResolutionManager::Measure(double gpuMilliseconds) {
    if (!std::exchange(firstFrameSkipped, true)) return;
    // Zero stands for no measurement; a difference from it would pass for a jump of the whole
    // frame time.
    if (GPUFrameTime != 0) GPUTimeDelta = gpuMilliseconds - GPUFrameTime;
    GPUFrameTime = readyToMeasure ? std::min(gpuMilliseconds, MAX_GPU_FRAME_TIME) : 0;
}

void DynamicResolutionManager::Lower(double excess) {
    ScaleRaiseCounter = 0;
    SetNewScale(CurrentScaleFactor - static_cast<float>(excess / GetDesiredFrameTime()));
}

void DynamicResolutionManager::CountTowardsRaise(double headroom) {
    const double desired = GetDesiredFrameTime();
    // A falling frame time adds 10 and a steady one with room to spare adds 3, so a raise takes at
    // least 36 frames, or 120 at the slower pace. Other frames that reach this point add nothing
    // but leave the count standing, while Lower clears it.
    if (GPUTimeDelta < 0)
        ScaleRaiseCounter += ScaleRaiseCounterBigIncrement;
    else if (headroom > desired * HeadroomThreshold && GPUTimeDelta < desired * DeltaThreshold)
        ScaleRaiseCounter += ScaleRaiseCounterSmallIncrement;
    if (ScaleRaiseCounter < ScaleRaiseCounterLimit) return;

    ScaleRaiseCounter = 0;
    const float spare =
        std::clamp(static_cast<float>(headroom / desired), ScaleHeadroomClampMin, ScaleHeadroomClampMax);
    // Maps 10 to 50 percent of headroom onto 0 to 1. At 30 percent this is 0.5, and the factor
    // rises by 0.035 * 0.625, about 0.022.
    const float boldness = (spare - ScaleHeadroomClampMin) / (ScaleHeadroomClampMax - ScaleHeadroomClampMin);
    SetNewScale(CurrentScaleFactor +
                ScaleIncreaseBasis * std::lerp(ScaleIncreaseSmallFactor, ScaleIncreaseBigFactor, boldness));
}

void DynamicResolutionManager::SetNewScale(float factor) {
    CurrentScaleFactor = std::clamp(factor, 0.0f, 1.0f);
    const float minAcceptableDpi = state == State::UI ? App::GetDynamicResolutionMinAcceptableUiDpi()
                                                      : App::GetDynamicResolutionMinAcceptableInGameDpi();
    // With a floor of 200 dpi on a 400 dpi screen, factor 0 gives a scale of 0.5 and factor 0.4
    // gives 0.7. The cap of 1 covers screens coarser than the floor, which are then not scaled
    // down at all.
    const float scale = std::lerp(std::min(minAcceptableDpi / GetDpi(), 1.0f), MaxScaleFactor, CurrentScaleFactor);
    const float finalScaleFactor = scale >= NEARLY_FULL_SCALE ? 1 : std::max(scale, MIN_SCALE);
    Renderer::SetBufferScale(finalScaleFactor);
}
