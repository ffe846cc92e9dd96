// The offer of one pass, taken by its buy button. The dialog stays open after a take.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/battle_pass_ui_data.h"

#include <optional>

class BattlePassPremiumDialog : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    virtual void OnClosePressed();
    void OnBuyPressed();

private:
    void OnEnable() override;
    void UpdateData();
    void UpdateUi();
    void OnBattlePassChanged();

    int packIndex = 1; // in the record's packs
    std::optional<BattlePassPackUiData> data;
    bool listening = false;
};

// The offer of the highest pass.
class BattlePassEpicDialog final : public BattlePassPremiumDialog {
public:
    void OnClosePressed() override;
};
