// The home tab: the current chapter and its planet, the start button, and the shortcuts to the features round them. It
// keeps no state of the game; two routines keep the shortcuts and their badges current.
#pragma once

#include "engine/tweens/tween.h"
#include "game/menus/main/main_menu_section.h"

class BattleMenuBackground;
class RectTransform;
class Text;

class BattleMenu final : public MainMenuSection {
public:
    void Describe(Fields& fields) override;

    void OnStartPressed();
    void OnLevelGraphicPressed();
    void OnPatrolPressed();
    void OnChapterChestPressed();
    void OnDailyRewardsPressed();
    void OnDailyEventPressed();
    void OnSettingsPressed();
    void OnMissionPressed();
    void OnLoginEventPressed();
    void OnTreasureVaultPressed();
    void OnMonthlyChipPressed();
    void OnFirstPurchaseRewardsPressed();
    void OnBattlePassPressed();

private:
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    bool IsStartButtonInReach() const;
    void OnChapterChanged();
    void UpdateLevelData();
    void PulseFirstPurchaseIcon();
    void UpdateButtons();
    Routine KeepButtonsCurrent();
    Routine KeepBadgesCurrent();

    bool initialized = false;
    Tween firstPurchaseRewardSequence;
    Ref<BattleMenuBackground> background;
    Ref<RectTransform> startButton;
    Ref<Text> energyCost;
};
