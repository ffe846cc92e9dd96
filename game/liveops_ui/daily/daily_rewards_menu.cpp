/*
 * Draws the daily reward pop-up from one snapshot of the manager's data, taken anew on each show
 * and on each change while it is visible. UpdateUi fills the chest bar and the day tiles, then
 * starts the routine that keeps the countdown. A press on the current tile or on the background
 * runs the snapshot's claim callback and closes the pop-up.
 */
#include "game/liveops_ui/daily/daily_rewards_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/events/liveops_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops_ui/chests/reward_bar.h"
#include "game/liveops_ui/daily/daily_rewards_item.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(DailyRewardsMenu);

void DailyRewardsMenu::Describe(Fields& fields) {
    fields.Action("OnBackgroundPressed", this, &DailyRewardsMenu::OnBackgroundPressed);
    fields.Action("OnRewardBackgroundClicked", this, &DailyRewardsMenu::OnRewardBackgroundClicked);
}

void DailyRewardsMenu::OnCreate() {
    rewardPreviewBackground = Object().Child("RewardPreviewBackground");
    EventManager::AddListener<Events::Game::DailyRewardChanged>(this, &DailyRewardsMenu::OnRewardsChanged);
}

RewardBar& DailyRewardsMenu::GetRewardBar() const {
    return Object().Get<RewardBar>("Panel/ChestPanel/RewardBar");
}

void DailyRewardsMenu::OnShow() {
    UpdateUi();
}

void DailyRewardsMenu::OnRewardsChanged() {
    // While hidden nothing is redrawn; the next OnShow takes fresh data anyway.
    if (Object().IsActiveInHierarchy()) UpdateUi();
}

void DailyRewardsMenu::UpdateUi() {
    // Ends the countdown started by an earlier update, which would otherwise run beside the new
    // one.
    StopAllRoutines();
    canClose = false;
    uiData = DailyRewardManager::Instance().GetUiData();
    GetRewardBar().SetRewardBar(uiData.chestsUiData);

    const DailyRewardDaysUiData& days = uiData.daysUiData;
    SceneObject& tiles = Object().Child("Panel/Rewards");
    for (int index = 0; index < std::ssize(days.rewardItems); ++index) {
        // The tiles are matched by position, so the panel needs at least as many children as there
        // are reward days.
        SceneObject& tile = *tiles.Children().at(index);
        const bool current = days.isReady && index == days.currentDayIndex;
        // With currentDayIndex 2 and the reward ready, days 1 and 2 show as claimed, day 3 is
        // current and later days are open. When it is not ready, day 3 counts as claimed too.
        const bool available = current || index > days.currentDayIndex;
        tile.Get<DailyRewardsItem>().Init(index + 1, available, current, days.rewardItems[index]);
        Button& button = tile.Get<Button>();
        // UpdateUi runs many times on the same tiles; without this a press would claim once for
        // each past update, and old days would stay clickable.
        button.onClick.RemoveAllListeners();
        if (current)
            button.onClick.AddListener(this, [this] {
                // Copied because a change event raised during the claim makes UpdateUi replace
                // uiData, and with it the callback being run.
                const auto claim = uiData.daysUiData.onClaim;
                claim();
                Close();
            });
        // A press on any tile stays there, and so never closes the pop-up.
        tile.Get<CanvasGroup>().blocksInput = true;
    }
    canClose = true;
    StartRoutine(KeepTimerCurrent());
}

Routine DailyRewardsMenu::KeepTimerCurrent() {
    Text& timer = Object().Get<Text>("Panel/ChestPanel/RewardBar/TimerText");
    // Has no end of its own: StopAllRoutines in UpdateUi or Close stops it. It asks the manager on
    // each pass, not the snapshot, so the text clears once the reward is ready.
    for (;;) {
        const DailyRewardManager& rewards = DailyRewardManager::Instance();
        if (rewards.IsReady()) {
            timer.SetText("");
        } else {
            const std::string time = GameUtils::TimespanToString(rewards.GetTimeToNextReward());
            timer.SetText(LocalizationUtils::GetLocalizedString("Daily", "daily-rewards.refresh",
                                                                "Next reward in: " + time, Named("time", time)));
        }
        co_await RealSeconds(TIMER_INTERVAL);
    }
}

void DailyRewardsMenu::OnBackgroundPressed() {
    if (!canClose) return;
    // Copied for the same reason as in the tile's handler. isReady is not tested here, so the
    // callback itself decides what a press means when no day is on offer.
    const auto claim = uiData.daysUiData.onClaim;
    claim();
    Close();
}

bool DailyRewardsMenu::HandleBackButton() {
    OnBackgroundPressed();
    return true;
}

void DailyRewardsMenu::OnRewardBackgroundClicked() {
    rewardPreviewBackground->SetParent(&Object());
    // The first sibling is drawn behind the others, so the background goes back under the rest of
    // the menu.
    rewardPreviewBackground->SetAsFirstSibling();
    GetRewardBar().CloseRewardPreView();
}

void DailyRewardsMenu::Close() {
    StopAllRoutines();
    UiManager::Instance().Hide(*this, true, true);
}
