// The evolve tab: the tree of lasting bonuses, read from the bottom up, under a scan of the hero and his stats. A press
// on a node describes it, and offers it if it is the next to buy. The page redraws from EvolveManager's snapshots.
#pragma once

#include "engine/core/math.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/evolve_ui_data.h"
#include "game/menus/main/main_menu_section.h"

class EvolveMenuBodyScreen;
class EvolveMenuStatsScreen;
class RecyclingList;
class RegularEvolveElement;

class EvolveMenu final : public MainMenuSection, public Singleton<EvolveMenu> {
public:
    void Describe(Fields& fields) override;
    void Init() override;
    void SetScrollsLocked(bool locked) override;
    void OnSecondPress() override { InitScrollPosition(); }
    void SetIgnoreBackgroundPress(bool ignore) { ignoreBackgroundPress = ignore; }

    void OnRegularPressed(const EvolveRegularUiData& node, RegularEvolveElement& button);
    void OnBuyPressed();
    void OnBackgroundPressed();

private:
    void OnFirstShow() override;
    void OnShow() override;
    void OnHide() override;
    float GetInitialScrollPosition() override;

    void OnDataNeedsRefresh() { OnDataNeedsRefreshForce(false); }
    // With `force` the stats are written at once, and else they count up.
    void OnDataNeedsRefreshForce(bool force);
    // The row of the next node to buy, or else of the last one bought; -1 when there is neither.
    int FindFrontierRow() const;
    void UpdateFill();
    void ShowInfo(const EvolveRegularUiData& node, Vec3 position);
    void PlaceInfo(SceneObject& panel, Vec3 position) const;
    void HideInfo();
    void Deselect();

    Ref<RecyclingList> list;
    Ref<SceneObject> info; // with the buy button
    Ref<SceneObject> infoSmall;
    Ref<EvolveMenuBodyScreen> bodyScreen;
    Ref<EvolveMenuStatsScreen> statsScreen;
    Ref<RegularEvolveElement> currentSelectedRegular;
    EvolveMenuUiData menuUiData;
    float fillY = -1; // canvas units from the bottom of the tree to the row that it opens at; -1 for none
    bool ignoreBackgroundPress = false;
};
