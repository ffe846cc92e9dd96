// The card fund: its two cards side by side.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/card_fund_ui_data.h"

class MonthlyChip;

class MonthlyChipMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnClosePressed();

private:
    void OnEnable() override;
    void UpdateUi();
    void OnUpdateRequired();

    CardFundUiData data;
    // Set by the first OnShow, once both cards are found; UpdateUi needs them.
    bool initialized = false;
    // Set by the first OnEnable, so that later ones add no second listener.
    bool listening = false;
    Ref<MonthlyChip> regularChip;
    Ref<MonthlyChip> superChip;
};
