#include "game/liveops_ui/chests/reward_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops_ui/chests/chest_bar_group.h"
#include "game/liveops_ui/chests/mission_chest_reward_preview.h"

REGISTER_COMPONENT(RewardBar);

void RewardBar::Init() {
    if (std::exchange(initialized, true)) return;
    chestBarGroup = Object().Child("ChestBarGroups");
    timerText = Object().Get<Text>("TimerText");
    for (SceneObject* slot : chestBarGroup->Children()) chestBars.emplace_back(slot->Get<ChestBarGroup>());
}

int RewardBar::ActivateSlots(int chestCount) {
    Init();
    const int slots = static_cast<int>(chestBars.size());
    if (slots < chestCount) {
        VDebug::Log("The number if chests in ui is not enought!");
        chestCount = slots;
    }
    for (int slot = 0; slot < slots; ++slot) chestBars[slot]->Object().SetActive(slot < chestCount);
    Layout::Rebuild(*chestBarGroup);
    return chestCount;
}

// The last chest takes the first slot.
void RewardBar::SetRewardBar(const DailyRewardChestsUiData& chests) {
    const int count = ActivateSlots(static_cast<int>(chests.chests.size()));
    for (int chest = count - 1; chest >= 0; --chest) {
        const int previous = chest == 0 ? chests.startDay : chests.chests[chest - 1].day;
        const int current = chests.chests[chest].day;
        const float fraction = GetChestBarPercentage(static_cast<float>(previous), static_cast<float>(current),
                                                     static_cast<float>(chests.currentDay));
        chestBars[count - 1 - chest]->Init(chests.chests[chest], fraction);
    }
    SetObtainedXp(chests.currentDay);
}

float RewardBar::GetChestBarPercentage(float minValue, float maxValue, float obtained) {
    if (maxValue < obtained) return 1;
    return (obtained - minValue) / (maxValue - minValue);
}

void RewardBar::SetObtainedXp(int obtained) {
    Object().Get<Text>("Icon/Text").SetText(std::to_string(obtained));
}

MissionChestRewardPreview& RewardBar::Preview() {
    if (!rewardPreview) rewardPreview = Object().Get<MissionChestRewardPreview>("RewardPreviewPanel");
    return *rewardPreview;
}

void RewardBar::ShowRewardPreview(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground) {
    Preview().Show(rewards, pointerPosition, rewardBackground);
}

void RewardBar::CloseRewardPreView() {
    Preview().Hide();
}
