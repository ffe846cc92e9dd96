/*
 * Draws one chest and its bar segment from either of two sources, the daily rewards or a mission
 * group. Each Init stores a copy of its record, draws it through Show and gives the closed chest's
 * button the one action that fits the status. A press then runs the callback in the stored record,
 * or asks the menu's RewardBar for the preview bubble. Init can run again on the same slot, so it
 * replaces what the last run set.
 */
#include "game/liveops_ui/chests/chest_bar_group.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "game/liveops_ui/chests/reward_bar.h"
#include "game/liveops_ui/daily/daily_rewards_menu.h"
#include "game/liveops_ui/missions/mission_menu.h"

#include <algorithm>
#include <stdexcept>

REGISTER_COMPONENT(ChestBarGroup);

void ChestBarGroup::Describe(Fields& fields) {
    fields("index", index);
    fields("widthOffset", widthOffset);
}

void ChestBarGroup::Find() {
    // One reference stands for all six, as they are set together, so later calls of Init look
    // nothing up.
    if (xpText) return;
    xpText = Object().Get<Text>("XpText");
    glow = Object().Child("ChestBackground/Glow");
    chestOpen = Object().Child("ChestBackground/ChestOpen");
    chestClosed = Object().Child("ChestBackground/ChestClosed");
    bar = Object().Get<RectTransform>("Bar");
    fill = Object().Get<RectTransform>("Bar/Fill");
}

void ChestBarGroup::Init(const DailyRewardChestItemUiData& data, float fraction) {
    StopAllRoutines();
    Find();
    dailyRewardChestItemUiData = data;
    using enum DailyRewardChestStatus;
    Show(data.day, data.status == CLAIMABLE, data.status == CLAIMED, fraction);

    Button& button = chestClosed->Get<Button>();
    // Listeners add up: without the removal, a chest that went from locked to claimable would
    // preview and claim at one press.
    button.onClick.RemoveAllListeners();
    switch (data.status) {
    case LOCKED: button.onClick.AddListener(this, [this] { OnDailyPreviewPressed(); }); break;
    case CLAIMABLE: button.onClick.AddListener(this, [this] { OnDailyClaimPressed(); }); break;
    // An open chest needs no action, because Show has hidden the closed chest that carries the
    // button.
    case CLAIMED: break;
    }
}

void ChestBarGroup::Init(const MissionChestItemUiData& data, float fraction, MissionPlace missionPlace) {
    StopAllRoutines();
    Find();
    missionChestItemUiData = data;
    place = missionPlace;
    using enum MissionStatus;
    Show(data.required, data.status == COMPLETED, data.status == CLAIMED, fraction);

    Button& button = chestClosed->Get<Button>();
    button.onClick.RemoveAllListeners();
    switch (data.status) {
    case ON_GOING: button.onClick.AddListener(this, [this] { OnMissionPreviewPressed(); }); break;
    case COMPLETED: button.onClick.AddListener(this, [this] { OnMissionClaimPressed(); }); break;
    case CLAIMED: break;
    // Another status is refused only after Show has drawn the slot and the old listener is gone.
    default: throw std::out_of_range("status");
    }
}

void ChestBarGroup::Show(int requirement, bool glowing, bool claimed, float fraction) {
    xpText->SetText(std::to_string(requirement));
    glow->SetActive(glowing);
    chestOpen->SetActive(claimed);
    chestClosed->SetActive(!claimed);
    using enum AnimatedUiElement::Importance;
    chestClosed->Get<AnimatedUiElement>().SetImportance(glowing ? SUPER : NORMAL);

    // The fill may run past the bar by widthOffset: with a bar 100 wide and an offset of 15.525, a
    // fraction of 0.5 gives about 57.8, and -0.5 gives 0. Only the lower end is limited here, so
    // the caller has to keep the fraction at 1 or less.
    maxWidth = bar->GetSize().x + widthOffset;
    // A segment whose chest before is still ahead comes out below nothing, and shows empty.
    fill->SetSize({maxWidth * std::max(fraction, 0.0f), fill->GetSize().y});
}

void ChestBarGroup::OnDailyClaimPressed() {
    // The local copy outlives a new Init that the claim may lead to, which would overwrite the
    // stored record during the call.
    const auto claim = dailyRewardChestItemUiData.onClaim;
    claim();
}

// Copied first: the claim rebuilds the bar that holds this chest.
void ChestBarGroup::OnMissionClaimPressed() {
    const std::function<void()> claim = missionChestItemUiData.onClicked;
    if (claim) claim();
}

void ChestBarGroup::OnMissionPreviewPressed() {
    MissionMenu& menu = MissionMenu::Instance();
    // The bubble points at chestOpen, which is switched off on a locked chest but still has a
    // position.
    menu.GetRewardBar(place).ShowRewardPreview(missionChestItemUiData.rewards, chestOpen->Position(),
                                               &menu.GetRewardPreviewBackground());
}

void ChestBarGroup::OnDailyPreviewPressed() {
    DailyRewardsMenu& menu = DailyRewardsMenu::Instance();
    menu.GetRewardBar().ShowRewardPreview(dailyRewardChestItemUiData.rewards, chestOpen->Position(),
                                          &menu.GetRewardPreviewBackground());
}
