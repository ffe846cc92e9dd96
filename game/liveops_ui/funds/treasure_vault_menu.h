// The growth fund: the offers of the two bought packs at the top, and a list of the stages with a line where the
// account level has reached. It opens scrolled to that line.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/growth_fund_ui_data.h"

class RecyclingList;

class TreasureVaultMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    void OnClosePressed();
    void OnRegularButtonPressed();
    void OnAdvancedButtonPressed();

    // Where the list opens, 1 being its top.
    static float ScrollPositionFor(int lastUnlockedIndex, int stageCount);
    // The delimiter's anchored y.
    static float DelimiterYFor(int lastUnlockedIndex);

private:
    void UpdateData();
    void UpdateUi();
    void OnChanged();
    void OnInfiniteScrollFillItem(int index, SceneObject& item);
    static float OnInfiniteScrollHeightItem(int index);
    void RunPackAction(size_t index) const;

    GrowthFundUiData data;
    int lastUnlockedIndex = -1;
    bool initialized = false;
    Ref<RecyclingList> list;
};
