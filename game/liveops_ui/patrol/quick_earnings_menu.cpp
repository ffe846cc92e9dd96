/*
 * Shows what a round of quick earnings would pay and enables the ad and energy buttons by what the
 * snapshot allows. Presses are passed to the callbacks inside that snapshot; changes come back
 * through the PatrolChanged and EnergyChange events, which lead to Refresh and so to OnShow with
 * new data.
 */
#include "game/liveops_ui/patrol/quick_earnings_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/user_events.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(QuickEarningsMenu);

namespace {

// The Inactive child is shown exactly when the button does not respond, so look and behaviour stay
// in step.
void SetUsable(Button& button, bool usable) {
    button.SetInteractable(usable);
    button.Object().Child("Inactive").SetActive(!usable);
}

} // namespace

void QuickEarningsMenu::Describe(Fields& fields) {
    fields.Action("OnAdPressed", this, &QuickEarningsMenu::OnAdPressed);
    fields.Action("OnClaimPressed", this, &QuickEarningsMenu::OnClaimPressed);
    fields.Action("OnClosePressed", this, &QuickEarningsMenu::OnClosePressed);
}

void QuickEarningsMenu::Init() {
    SceneObject& panel = Object().Child("Panel");
    rewardsGroup = panel.Child("RewardSection/Items");
    adButton = panel.Get<Button>("AdButton");
    energyButton = panel.Get<Button>("ClaimButton");
    requiredEnergyText = panel.Get<Text>("ClaimButton/Base/Contents/Text");
    remainingEnergyAttemptsText = panel.Get<Text>("RemainingEnergyAttemptsText");
    // Whether it is open or not, so that it is right when it opens next.
    EventManager::AddListener<Events::Game::PatrolChanged>(this, &QuickEarningsMenu::Refresh);
    // Energy is followed by itself, because isEnergySufficient can change without any change to
    // the patrol.
    EventManager::AddListener<Events::User::EnergyChange>(this, &QuickEarningsMenu::Refresh);
    initialized = true;
}

void QuickEarningsMenu::OnShow(const PatrolQuickEarningUiData& shown) {
    data = shown;
    // Must come before the lines below, which use the parts that Init finds.
    if (!initialized) Init();

    items = data.rewards;
    requiredEnergyText->SetText(Format("x{0}", data.requiredEnergy));
    SetUsable(*adButton, data.canUseAd);
    // canUseEnergy alone is not enough: the energy in hand must cover the price as well.
    SetUsable(*energyButton, data.canUseEnergy && data.isEnergySufficient);
    remainingEnergyAttemptsText->SetText(LocalizationUtils::GetLocalizedString(
        "SecondaryMenus", "quick-earnings.remaining", Format("Remaining: {0}", data.remainingEnergyAttempts),
        Named("times", data.remainingEnergyAttempts)));
    RewardMenu::FillWithViews(*rewardsGroup, items);
}

void QuickEarningsMenu::Refresh() {
    // Goes straight to OnShow, not through UiManager, so a closed dialog is refilled without being
    // opened.
    OnShow(PatrolManager::Instance().GetPatrolQuickEarningUiData());
}

void QuickEarningsMenu::OnAdPressed() {
    // The copy keeps the callback alive should the press raise an event that makes Refresh
    // overwrite data.
    const auto pressed = data.adPressed;
    pressed();
}

void QuickEarningsMenu::OnClaimPressed() {
    const auto pressed = data.energyPressed;
    pressed();
}

void QuickEarningsMenu::OnClosePressed() {
    UiManager::Instance().Hide<QuickEarningsMenu>(true, true);
}
