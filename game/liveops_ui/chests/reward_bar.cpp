/*
 * Fills a row of ChestBarGroup slots from a list of chests and keeps the text of the refresh timer
 * up to date. Both forms of SetRewardBar go the same way: ActivateSlots shows the slots needed,
 * each chest gets the filled share of the stretch between the chest before and itself, and the
 * counter comes last. Slots are filled against the order of the list, so the two indices run in
 * opposite directions. Setting the bar and setting the timer both call Init, so either may come
 * first.
 */
#include "game/liveops_ui/chests/reward_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/chests/chest_bar_group.h"
#include "game/liveops_ui/chests/mission_chest_reward_preview.h"
#include "game/liveops_ui/missions/mission_menu.h"

REGISTER_COMPONENT(RewardBar);

namespace {

constexpr float REFRESH_INTERVAL = 1; // real seconds

} // namespace

void RewardBar::Init() {
    if (std::exchange(initialized, true)) return;
    chestBarGroup = Object().Child("ChestBarGroups");
    timerText = Object().Get<Text>("TimerText");
    for (SceneObject* slot : chestBarGroup->Children()) chestBars.emplace_back(slot->Get<ChestBarGroup>());
}

int RewardBar::ActivateSlots(int chestCount) {
    Init();
    const int slots = static_cast<int>(chestBars.size());
    // With 5 chests and 4 slots the result is 4 and the last chest of the list is left out.
    // Callers have to loop by the returned count, not by the list's size, to stay inside
    // chestBars.
    if (slots < chestCount) {
        VDebug::Log("The number if chests in ui is not enought!");
        chestCount = slots;
    }
    for (int slot = 0; slot < slots; ++slot) chestBars[slot]->Object().SetActive(slot < chestCount);
    // The layout is rebuilt before the slots are filled, because ChestBarGroup::Show reads the
    // width of its bar, which may depend on how many slots show.
    Layout::Rebuild(*chestBarGroup);
    return chestCount;
}

// The last chest takes the first slot.
void RewardBar::SetRewardBar(const DailyRewardChestsUiData& chests) {
    const int count = ActivateSlots(static_cast<int>(chests.chests.size()));
    for (int chest = count - 1; chest >= 0; --chest) {
        // The first stretch begins at startDay. With startDay 0, chests at days 3 and 7 and
        // currentDay 5, chest 0 gets 1 and goes to slot 1, while chest 1 gets (5 - 3) / (7 - 3) =
        // 0.5 and goes to slot 0.
        const int previous = chest == 0 ? chests.startDay : chests.chests[chest - 1].day;
        const int current = chests.chests[chest].day;
        const float fraction = GetChestBarPercentage(static_cast<float>(previous), static_cast<float>(current),
                                                     static_cast<float>(chests.currentDay));
        chestBars[count - 1 - chest]->Init(chests.chests[chest], fraction);
    }
    SetObtainedXp(chests.currentDay);
}

void RewardBar::SetRewardBar(const MissionChestsUiData& chests, MissionPlace place) {
    const int count = ActivateSlots(static_cast<int>(chests.items.size()));
    for (int chest = count - 1; chest >= 0; --chest) {
        // Points count from 0, so the first stretch does too. Chests at 20 and 40 with 10 obtained
        // get 0.5 and -0.5, and the slot draws the negative one empty.
        const int previous = chest == 0 ? 0 : chests.items[chest - 1].required;
        const int current = chests.items[chest].required;
        const float fraction = GetChestBarPercentage(static_cast<float>(previous), static_cast<float>(current),
                                                     static_cast<float>(chests.obtained));
        chestBars[count - 1 - chest]->Init(chests.items[chest], fraction, place);
    }
    SetObtainedXp(chests.obtained);
}

void RewardBar::SetRewardTimer(MissionPlace place) {
    Init();
    // The old loop has to end first, or two of them would write to the same text, perhaps for
    // different places.
    timer.Stop();
    timer = StartRoutine(ShowRefreshTime(place));
}

// After the end the text stays as it was, until the screen brings the next window.
Routine RewardBar::ShowRefreshTime(MissionPlace place) {
    for (;;) {
        // The end is asked for again at each pass, so the countdown goes on by itself once the
        // menu has a new window.
        const DateTime end = MissionMenu::Instance().GetResetDateTime(place);
        const DateTime now = GameDateTime::UtcNow();
        if (now <= end) {
            const std::string left = GameUtils::TimespanToString(end - now);
            timerText->SetText(LocalizationUtils::GetLocalizedString("Daily", "reward-chest-bar.refresh",
                                                                     "Refresh Time: " + left, Named("time", left)));
        }
        co_await RealSeconds(REFRESH_INTERVAL);
    }
}

float RewardBar::GetChestBarPercentage(float minValue, float maxValue, float obtained) {
    // An amount equal to maxValue goes on to the division, which gives 1 as well. The division
    // needs the two bounds to differ.
    if (maxValue < obtained) return 1;
    return (obtained - minValue) / (maxValue - minValue);
}

void RewardBar::SetObtainedXp(int obtained) {
    Object().Get<Text>("Icon/Text").SetText(std::to_string(obtained));
}

MissionChestRewardPreview& RewardBar::Preview() {
    // Looked up at first use rather than in Init, so filling the bar does not touch the panel.
    if (!rewardPreview) rewardPreview = Object().Get<MissionChestRewardPreview>("RewardPreviewPanel");
    return *rewardPreview;
}

void RewardBar::ShowRewardPreview(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground) {
    Preview().Show(rewards, pointerPosition, rewardBackground);
}

void RewardBar::CloseRewardPreView() {
    Preview().Hide();
}
