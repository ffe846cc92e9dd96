/*
 * Merges the progress of the loading queue and of the scene into one target, which the bar
 * approaches in equal steps over the frames between two loading updates. Start empties the bar
 * before Update begins to move it. The text shows the target at once, ahead of the fill.
 */
#include "framework/core/ui/overlays/loading_bar.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(LoadingBar);

namespace {
// Shares of the bar
constexpr float QUEUE_SHARE = 0.9f;
// The two shares add up to 1, so the bar is full only when both parts are done.
constexpr float SCENE_SHARE = 0.1f;
} // namespace

void LoadingBar::Describe(Fields& fields) {
    fields.Bind("fill", fill);
    fields.Bind("percentage", percentageText);
}

void LoadingBar::Start() {
    Object().Get<CanvasGroup>().SetAlpha(1);
    fill->SetFillAmount(0);
    fill->Object().Child(0).Get<Graphic>().SetColor(App::GetSignatureColor());
    ShowPercentage(0);
}

void LoadingBar::Update() {
    if (!ResourceManager::Exists() || !SceneTransitionManager::Exists()) return;
    const float target = QUEUE_SHARE * ResourceManager::GetLoadingProgress() +
                         SCENE_SHARE * SceneTransitionManager::Instance().GetSceneLoadProgress();
    const float amount = fill->GetFillAmount();
    if (amount == target) return;

    if (std::exchange(targetProgress, target) != target)
        progressChangeStep = (target - amount) / float(ResourceManager::GetLoadingUpdateIntervalFrameCount());
    // A fill beyond its target, after a last step too far or a drop in progress, is set straight
    // to it, which ends the movement.
    fill->SetFillAmount(amount <= target ? std::min(amount + progressChangeStep, 1.0f) : target);
    ShowPercentage(target);
}

void LoadingBar::ShowPercentage(float progress) {
    // Rounded up, so 0.452 reads 46%.
    percentageText->SetText(std::to_string(Math::CeilToInt(progress * 100)) + "%");
}
