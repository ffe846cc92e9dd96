// Where the player gets energy: one panel for an ad, one for gems, each with its amount and its remaining attempts. The
// buttons always answer: with no attempt left or too few gems the manager says so. It stays open after a purchase.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/energy_purchase_ui_data.h"

class Button;
class Text;

class EnergyMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    void OnGemPurchasePressed();
    void OnAdPurchasePressed();
    void OnClosePressed();
    void OnBackgroundPressed() { OnClosePressed(); }
    bool HandleBackButton() override;

private:
    void Init();
    void UpdateUi();

    bool initialized = false;
    Ref<Text> gemPurchaseEnergyText;
    Ref<Text> adPurchaseEnergyText;
    Ref<Text> gemPurchaseEnergyRemainingText;
    Ref<Text> adPurchaseEnergyRemainingText;
    Ref<Text> gemPurchaseEnergyGemText;
    Ref<Button> gemButton;
    Ref<Button> adButton;
    EnergyPurchaseUiData data;
};
