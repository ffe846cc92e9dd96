// The idle earnings screen: the hourly rates, the time away beside a ticking clock, what a claim would pay now, and the
// ways to claim it or to earn a few hours at once.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/ui/patrol_ui_data.h"

class Text;

class PatrolMenu final : public UiElement, public ShownWith<PatrolUiData> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const PatrolUiData& shown) override;
    void OnHide() override;

    void OnClaimPressed();
    void OnQuickEarningsPressed();
    void OnClosePressed();

private:
    void Init();
    void OnPatrolChanged();
    Routine KeepTimeCurrent();
    void StartClock();
    Routine TickSlowHand();

    bool initialized = false;
    Ref<SceneObject> rewardsGroup;
    Ref<Text> coinRateText;
    Ref<Text> xpRateText;
    Ref<Text> timeText;
    Ref<SceneObject> maxTimeText;
    Ref<SceneObject> emptyText; // while there is nothing to claim
    Ref<SceneObject> claimButton;
    Ref<SceneObject> fastHand;
    Ref<SceneObject> slowHand;
    ItemList items;
    PatrolUiData data;
    Tween fastHandTween;
    Tween slowHandTween;
};
