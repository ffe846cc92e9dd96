// The pass screen: the offers of the two bought passes at the top, and a list of the stages ending in the chest of
// the extra reward. Without a season in force there is nothing to show, and its buttons do nothing.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/battle_pass_ui_data.h"

#include <optional>

class RecyclingList;

class BattlePassMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    void OnClosePressed();
    void OnBuyRegularPressed();
    void OnBuyPremiumPressed();

private:
    void UpdateData();
    void UpdateUi();
    void OnChanged();
    void OnInfiniteScrollFillItem(int index, SceneObject& item);
    int OnInfiniteScrollHeightItem(int index) const;
    int StageCount() const;

    std::optional<BattlePassUiData> data;
    bool initialized = false;
    Ref<RecyclingList> list;
};
