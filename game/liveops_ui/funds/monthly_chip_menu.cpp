/*
 * Shows the fund's two cards and redraws them when the fund changes. OnEnable subscribes once, the
 * first OnShow finds the cards, and UpdateUi hands each its part of fresh manager data.
 */
#include "game/liveops_ui/funds/monthly_chip_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops_ui/funds/monthly_chip.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(MonthlyChipMenu);

void MonthlyChipMenu::Describe(Fields& fields) {
    fields.Action("OnClosePressed", this, &MonthlyChipMenu::OnClosePressed);
}

void MonthlyChipMenu::OnEnable() {
    // Enabling can happen repeatedly, but the listener must be added once.
    if (std::exchange(listening, true)) return;
    EventManager::AddListener<Events::Game::CardFundChanged>(this, &MonthlyChipMenu::OnUpdateRequired);
}

void MonthlyChipMenu::OnShow() {
    if (!std::exchange(initialized, true)) {
        regularChip = &Object().Get<MonthlyChip>("Chips/Regular");
        superChip = &Object().Get<MonthlyChip>("Chips/Super");
    }
    UpdateUi();
}

void MonthlyChipMenu::OnUpdateRequired() {
    // Skipped while hidden, as OnShow redraws.
    if (Object().IsActiveInHierarchy()) UpdateUi();
}

void MonthlyChipMenu::UpdateUi() {
    data = CardFundManager::Instance().GetCardFundUiData();
    // The order is fixed: item 0 is the regular card, item 1 the super card. With fewer than two
    // items, at() throws.
    regularChip->Init(data.items.at(0));
    superChip->Init(data.items.at(1));
}

void MonthlyChipMenu::OnClosePressed() {
    UiManager::Instance().Hide<MonthlyChipMenu>(false, false);
}
