/*
 * Shows what a gem purchase and an ad give in energy, with the attempts left and the gem price,
 * and passes presses on to the manager's callbacks. The first OnShow looks up the widgets and
 * subscribes to purchase changes; each show and each change then replaces the data and rewrites
 * the texts. The callbacks come with that data, so a press uses those of the latest update.
 */
#include "game/liveops_ui/energy_purchase/energy_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/events/liveops_events.h"
#include "game/liveops/energy_purchase_manager.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(EnergyMenu);

namespace {

constexpr const char* GEM_PANEL = "Panel/EnergySection/EnergyPanelGem";
constexpr const char* AD_PANEL = "Panel/EnergySection/EnergyPanelAd";

// The count is passed twice: formatted into the English fallback, and as the named value "times"
// for the localized string.
std::string RemainingText(int attempts) {
    return LocalizationUtils::GetLocalizedString("SecondaryMenus", "energy-menu.remaining",
                                                 Format("Remaining Attempts: {0}", attempts),
                                                 Named("times", std::to_string(attempts)));
}

} // namespace

void EnergyMenu::Describe(Fields& fields) {
    fields.Action("OnGemPurchasePressed", this, &EnergyMenu::OnGemPurchasePressed);
    fields.Action("OnAdPurchasePressed", this, &EnergyMenu::OnAdPurchasePressed);
    fields.Action("OnClosePressed", this, &EnergyMenu::OnClosePressed);
    fields.Action("OnBackgroundPressed", this, &EnergyMenu::OnBackgroundPressed);
}

// Must run once, before UpdateUi: it sets the references which that method uses, and a second run
// would add the listener again. Both panels use the same child names, so each lookup starts from
// its own panel.
void EnergyMenu::Init() {
    const SceneObject& gem = Object().Child(GEM_PANEL);
    const SceneObject& ad = Object().Child(AD_PANEL);
    gemPurchaseEnergyText = gem.Get<Text>("Text");
    adPurchaseEnergyText = ad.Get<Text>("Text");
    gemPurchaseEnergyRemainingText = gem.Get<Text>("Attempts");
    adPurchaseEnergyRemainingText = ad.Get<Text>("Attempts");
    gemButton = gem.Get<Button>("ClaimButton");
    adButton = ad.Get<Button>("ClaimButton");
    // The price stands inside the gem button, so gemButton has to be found first.
    gemPurchaseEnergyGemText = gemButton->Object().Get<Text>("Base/Contents/Text");
    // Open or not, so that it is right when it opens next.
    EventManager::AddListener<Events::Game::EnergyPurchaseChanged>(this, &EnergyMenu::UpdateUi);
    initialized = true;
}

void EnergyMenu::OnShow() {
    if (!initialized) Init();
    UpdateUi();
}

void EnergyMenu::UpdateUi() {
    // Taken whole, callbacks included, so texts and presses belong to the same state.
    data = EnergyPurchaseManager::Instance().GetEnergyPurchaseUiData();
    gemPurchaseEnergyText->SetText(Format("x {0}", data.gem.value));
    adPurchaseEnergyText->SetText(Format("x {0}", data.ad.value));
    gemPurchaseEnergyRemainingText->SetText(RemainingText(data.gem.remainingAttempts));
    adPurchaseEnergyRemainingText->SetText(RemainingText(data.ad.remainingAttempts));
    gemPurchaseEnergyGemText->SetText(Format("x{0}", data.gem.price));
}

void EnergyMenu::OnGemPurchasePressed() {
    // A purchase can raise EnergyPurchaseChanged, and UpdateUi then overwrites data; the copy
    // keeps the callback alive until it returns. An empty one makes the press do nothing.
    const auto pressed = data.gem.pressed;
    if (pressed) pressed();
}

void EnergyMenu::OnAdPurchasePressed() {
    const auto pressed = data.ad.pressed;
    if (pressed) pressed();
}

void EnergyMenu::OnClosePressed() {
    UiManager::Instance().Hide(*this, true, true);
}

bool EnergyMenu::HandleBackButton() {
    OnClosePressed();
    return true;
}
