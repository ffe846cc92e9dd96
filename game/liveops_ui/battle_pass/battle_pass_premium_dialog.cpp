/*
 * Offers one pack of the battle pass: showing the dialog copies the pack at packIndex out of the
 * manager's current record and writes its name and price into the texts. The buy button runs the
 * purchase callback held in that copy. A BattlePassChanged event refreshes the copy alone, and the
 * texts are written at the next show.
 */
#include "game/liveops_ui/battle_pass/battle_pass_premium_dialog.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/events/liveops_events.h"
#include "game/liveops/battle_pass_manager.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(BattlePassPremiumDialog);
REGISTER_COMPONENT(BattlePassEpicDialog);

void BattlePassPremiumDialog::Describe(Fields& fields) {
    fields("packIndex", packIndex);
    fields.Action("OnBuyPressed", this, &BattlePassPremiumDialog::OnBuyPressed);
    fields.Action("OnClosePressed", [this] { OnClosePressed(); });
}

void BattlePassPremiumDialog::OnEnable() {
    // std::exchange returns the old flag, so the listener is added at the first enable only and
    // not once more each time the dialog is enabled again.
    if (std::exchange(listening, true)) return;
    EventManager::AddListener<Events::Game::BattlePassChanged>(this, &BattlePassPremiumDialog::OnBattlePassChanged);
}

void BattlePassPremiumDialog::OnShow() {
    UpdateData();
    UpdateUi();
}

void BattlePassPremiumDialog::OnBattlePassChanged() {
    UpdateData();
}

void BattlePassPremiumDialog::UpdateData() {
    data.reset();
    const std::optional<BattlePassUiData> pass = BattlePassManager::Instance().GetBattlePassUiData();
    // Without a pass record, or with an index outside its packs, data stays empty: of two packs,
    // index 1 is taken and index 2 is not. UpdateUi then leaves the texts alone and OnBuyPressed
    // stops at its assert.
    if (pass && packIndex >= 0 && packIndex < std::ssize(pass->packs)) data = pass->packs[packIndex];
}

void BattlePassPremiumDialog::UpdateUi() {
    if (!data) return;
    Object().Get<Text>("Panel/Top/Title").SetText(data->name);
    Object().Get<Text>("Panel/Buy/Label").SetText(data->price);
}

void BattlePassPremiumDialog::OnBuyPressed() {
    if (!VDebug::Assert(data.has_value(), "Battle Pass dialog data is null")) return;
    if (data->onPurchaseClicked) data->onPurchaseClicked();
}

void BattlePassPremiumDialog::OnClosePressed() {
    UiManager::Instance().Hide<BattlePassPremiumDialog>(true, true);
}

// Hide picks the dialog by its type, so the derived dialog has to name itself here.
void BattlePassEpicDialog::OnClosePressed() {
    UiManager::Instance().Hide<BattlePassEpicDialog>(true, true);
}
