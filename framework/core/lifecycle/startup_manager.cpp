/*
 * Waits for the preferences, sets the frame cap and screen wakefulness, then queues the
 * framework's loading steps and starts the transition that processes them. The steps must be
 * queued before that call, since the transition's routine is what empties the queue.
 */
#include "framework/core/lifecycle/startup_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"

namespace {

constexpr int FRAME_RATE = 60;
constexpr int HIGH_FRAME_RATE = 120;
constexpr int TWEEN_CAPACITY = 400;
constexpr int SEQUENCE_CAPACITY = 150;

AppStatic<bool> initialized;

void WarmUpAdditionalShaders() {
    for (const ShaderVariantCollection& shaders : App::GetAdditionalShaderVariantCollections())
        Renderer::WarmUp(shaders);
}

} // namespace

REGISTER_COMPONENT(StartupManager);

bool StartupManager::IsInitialized() {
    return *initialized;
}

void StartupManager::Describe(Fields& fields) {
    fields("shaderVariantCollection", shaderVariantCollection);
}

void StartupManager::Start() {
    StartRoutine(StartUp());
}

Routine StartupManager::StartUp() {
    while (!Preferences::Exists()) co_await EndOfFrame();
    Time::SetFrameCap(App::IsHighFrameRateSupported() ? HIGH_FRAME_RATE : FRAME_RATE);
    if (App::ShouldPreventDeviceSleeping()) Engine::GetHost().KeepScreenAwake(true);
    QueueStartupSteps();
    // Instance throws when the scene has no SceneTransitionManager, and the flag below then stays
    // false.
    SceneTransitionManager::Instance().TransitionFromStartupSceneToGameScene();
    *initialized = true;
}

// All steps here have priority 0, so each goes to the end of the queue unless a queued step
// depends on it. The memory trim is added last to follow the loading work.
void StartupManager::QueueStartupSteps() const {
    // Room for 400 + 150 = 550 in one reservation.
    ResourceManager::AddToLoadingQueue([] { Tween::Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY); }, "Tweens");
    // The step runs later, so it carries its own copy of the collection.
    if (!shaderVariantCollection.empty())
        ResourceManager::AddToLoadingQueue([shaders = shaderVariantCollection] { Renderer::WarmUp(shaders); },
                                           "Default Shader variants");
    if (!App::GetAdditionalShaderVariantCollections().empty())
        ResourceManager::AddToLoadingQueue(WarmUpAdditionalShaders, "Additional Shader variants");
    ResourceManager::AddToLoadingQueue([] { Engine::GetHost().TrimMemory(); }, "Garbage collection");
}
