// The quick earnings dialog: a few hours of idle earnings at once, for an ad or for energy, as often as each one's
// attempts allow. It stays open after a grant, and follows the attempts as they change.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/patrol_ui_data.h"

class Button;
class Text;

class QuickEarningsMenu final : public UiElement, public ShownWith<PatrolQuickEarningUiData> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const PatrolQuickEarningUiData& shown) override;

    void OnAdPressed();
    void OnClaimPressed();
    void OnClosePressed();

private:
    void Init();
    void Refresh();

    bool initialized = false;
    Ref<SceneObject> rewardsGroup;
    ItemList items;
    PatrolQuickEarningUiData data;
    Ref<Button> adButton;
    Ref<Button> energyButton;
    Ref<Text> requiredEnergyText;
    Ref<Text> remainingEnergyAttemptsText;
};
