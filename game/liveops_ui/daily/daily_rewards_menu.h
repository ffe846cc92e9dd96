// The daily rewards' pop-up: the seven days of the cycle with the one on offer glowing, the chests of the ten-day
// window on their bar, and the time to the next reward. Claiming the day's reward, by its tile or beside the panel,
// opens the reward screen and closes the pop-up.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "game/data/liveops/offer.h"
#include "game/data/ui/daily_reward_ui_data.h"
#include "game/menus/shell/stackable_ui_element.h"

class RewardBar;
class Text;

class DailyRewardsMenu final : public StackableUiElement, public ShownWith<Offer>, public Singleton<DailyRewardsMenu> {
public:
    static constexpr float TIMER_INTERVAL = 0.1f; // real seconds

    void Describe(Fields& fields) override;
    void OnShow() override;
    // Queued by its offer, whose record it does not need.
    void OnShow(const Offer&) override { OnShow(); }
    bool HasBlackBackground() const override { return false; }
    void OnBackgroundPressed() override;
    // The back key leaves as a press beside the panel does.
    bool HandleBackButton() override;
    void OnRewardBackgroundClicked();

    RewardBar& GetRewardBar() const;
    SceneObject& GetRewardPreviewBackground() const { return *rewardPreviewBackground; }

private:
    void OnCreate() override;
    void UpdateUi();
    void OnRewardsChanged();
    Routine KeepTimerCurrent();
    void Close();

    Ref<SceneObject> rewardPreviewBackground;
    DailyRewardUiData uiData;
    bool canClose = false;
};
