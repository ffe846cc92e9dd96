/*
 * Reveals a claim's rewards one after another and supplies other screens with pooled reward views.
 * OnShow restarts the Reveal routine, whose pauses end early once animationSkipped is set;
 * animationFinished decides whether a press skips or closes. Closing grants the pending rewards
 * before it hides the screen, and OnHide sends off the particles.
 */
#include "game/liveops_ui/rewards/reward_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/utils/game_utils.h"
#include "game/data/utils/skippable_realtime_wait.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/liveops_ui/rewards/ui_collectible_item_manager.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/run/level/level_pool.h"

#include <stdexcept>

REGISTER_COMPONENT(RewardMenu);

namespace {

// Real seconds
constexpr float OPENING_PAUSE = 0.3f;
constexpr float REVEAL_INTERVAL = 0.125f;

Ref<SceneObject> TakeView(ItemType type, SceneObject* parent) {
    // Leans on the enum's order: a kind with a view of its own must lie between COIN and
    // START_DAYS_XP.
    if (type < ItemType::COIN || type > ItemType::START_DAYS_XP) throw std::out_of_range("type");
    return LevelPool::Instance().GetObject(GameUtils::NameToLocalizationKey(EnumName(type)) + "-item", parent);
}

} // namespace

SceneObject& RewardMenu::GetUiItem(ItemType type, SceneObject* parent) {
    return *TakeView(type, parent);
}

IRewardUiItem* RewardMenu::PopIn(const ItemList& items, int index, SceneObject& parent) {
    const Ref<SceneObject> object = TakeView(items[index]->type, &parent);
    if (!object) {
        VDebug::LogError(Format("Reward item \"{0}\" was null.", index));
        return nullptr;
    }
    IRewardUiItem& view = object->Get<IRewardUiItem>();
    view.Init(*items[index]);
    object->Get<AnimatedUiElement>().Appear(true);
    return &view;
}

void RewardMenu::FillWithViews(SceneObject& parent, const ItemList& items) {
    // Old views go back to the pool first, so a second fill replaces the first and an empty list
    // leaves the parent empty.
    VSceneObject::RecycleAllChildren(parent, LevelPool::Instance(), true);
    for (int index = 0; index < std::ssize(items); ++index) PopIn(items, index, parent);
}

void RewardMenu::Describe(Fields& fields) {
    fields.Bind("items", rewardsGroup);
    fields.Bind("title", title);
    fields.Bind("prompt", prompt);
    fields.Action("OnClosePressed", this, &RewardMenu::OnClosePressed);
}

void RewardMenu::OnShow(const RewardMenuData& shown) {
    // A reveal still running from an earlier showing would add its views to the same group.
    StopAllRoutines();
    data = shown;
    animationSkipped = false;
    StartRoutine(Reveal());
}

Routine RewardMenu::Reveal() {
    // Until this is set again at the end, a press only hurries the reveal along.
    animationFinished = false;
    VSceneObject::RecycleAllChildren(*rewardsGroup, LevelPool::Instance(), true);
    prompt->Object().SetActive(false);
    title->SetText(
        data.customTitle.value_or(LocalizationUtils::GetLocalizedString("PopUps", "rewards.title", "Rewards")));
    co_await Pause(OPENING_PAUSE);

    for (int index = 0; index < std::ssize(data.rewards); ++index) {
        IRewardUiItem* view = PopIn(data.rewards, index, *rewardsGroup);
        // A missing view costs its halo, sound and pause, but the remaining rewards still appear.
        if (!view) continue;
        view->SetHalo(true);
        AudioManager::Sfx().Play("game", "reward-menu-thud");
        co_await Pause(REVEAL_INTERVAL);
    }
    Ui::Show(*prompt, false, true);
    animationFinished = true;
}

Routine RewardMenu::Pause(float realSeconds) {
    // One press cuts short the current pause and the later ones too, as the flag stays set until
    // the next OnShow.
    SkippableRealtimeWait pause(realSeconds, [this] { return animationSkipped; });
    co_await pause.Run();
}

void RewardMenu::OnClosePressed() {
    if (!animationFinished) {
        animationSkipped = true;
        return;
    }
    // Must come before the hide: the particles work from balances that already include the
    // rewards.
    InventoryManager::GrantPendingRewards(RewardScreen::REWARD);
    AudioManager::Sfx().Play("click");
    UiManager::Instance().Hide(*this, true, false);
}

void RewardMenu::OnHide() {
    UiCollectibleItemManager::ShowRewardParticles(data.rewards, data.sourcePosition);
}
