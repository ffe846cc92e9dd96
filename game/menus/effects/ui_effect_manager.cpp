/*
 * Keeps one list of scale punches and one of counts, searched by target, so that a new effect can
 * find and kill the earlier one on the same element. Start queues Init with the resource loader,
 * and Init subscribes ResetTweens to the events for the menus' start and end.
 */
#include "game/menus/effects/ui_effect_manager.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/data/utils/game_utils.h"

#include <algorithm>

REGISTER_COMPONENT(UiEffectManager);

namespace {

constexpr float PUNCH = 0.35f;
constexpr float PUNCH_DURATION = 0.4f; // real seconds
constexpr int PUNCH_VIBRATO = 1;

} // namespace

void UiEffectManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &UiEffectManager::Init);
}

void UiEffectManager::Init() {
    EventManager::AddListener<Events::GameState::UiInit>(this, &UiEffectManager::ResetTweens);
    EventManager::AddListener<Events::GameState::UiEnd>(this, &UiEffectManager::ResetTweens);
}

void UiEffectManager::PunchScale(SceneObject& target) {
    const auto earlier = std::ranges::find_if(punchScales, [&](const auto& punch) { return punch.target == &target; });
    if (earlier != punchScales.end()) {
        earlier->tween.Kill();
        // The killed punch may have left the scale midway. It is restored before LocalScale is
        // read below, or repeated punches would take a swollen scale as their starting one.
        target.SetLocalScale(earlier->initialScale);
        punchScales.erase(earlier);
    }
    punchScales.push_back({target, target.LocalScale(),
                           Tween::PunchScale(target, Vec3(PUNCH), PUNCH_DURATION, PUNCH_VIBRATO).RealTime()});
}

void UiEffectManager::AnimateCountText(Text& target, std::int64_t initialValue,
                                       std::function<std::int64_t()> valueGetter, float duration, std::string prefix,
                                       std::string suffix) {
    const auto earlier = std::ranges::find_if(countTexts, [&](const auto& count) { return count.target == &target; });
    if (earlier != countTexts.end()) {
        earlier->tween.Kill();
        countTexts.erase(earlier);
    }
    const auto write = [=, &target](float progress) {
        // Progress is applied to the current gap: from 100 towards 200, halfway shows 150, and if
        // the value has meanwhile become 300, halfway shows 200.
        const auto gained = static_cast<std::int64_t>(double(progress) * double(valueGetter() - initialValue));
        target.SetText(prefix + GameUtils::Abbr(initialValue + gained) + suffix);
    };
    countTexts.push_back({target, Tween::Value(target, 0.0f, 1.0f, duration, write).Linear().RealTime()});
}

void UiEffectManager::ResetTweens() {
    // The lists are emptied before the kills, so later effects find no old entry.
    for (const PunchScaleData& punch : std::exchange(punchScales, {})) punch.tween.Kill();
    for (const CountTextData& count : std::exchange(countTexts, {})) count.tween.Kill();
}
