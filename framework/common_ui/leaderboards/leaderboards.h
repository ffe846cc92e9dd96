// The leaderboard screen: the player's row fixed in the middle of the simulated rivals, three below it and the rest
// above. When the player's score has grown since the last show, the added points appear, the list scrolls down past
// the player's row while the rank and score count to their new values, and every rival overtaken drops below. Rows
// that leave at the bottom come back at the top with the next rivals upwards. Whoever shows it calls Init each time.
#pragma once

#include "engine/tweens/ease.h"
#include "engine/tweens/tween.h"
#include "framework/core/ui/ui_element.h"

class CanvasGroup;
class LeaderboardsElementPlayer;
class RectTransform;
class Text;

class Leaderboards final : public UiElement {
public:
    static constexpr float MOVEMENT_PER_RANK = 45; // canvas units of one row's slot
    static constexpr Ease RANK_EASE = Ease::IN_OUT_EXPO;
    static constexpr float MOVEMENT_DURATION = 3; // real seconds
    static constexpr int OPPONENTS_BELOW_PLAYER_COUNT = 3;

    void Describe(Fields& fields) override;
    bool HandleBackButton() override;

    // Fills every row afresh and plays the climb from the previous score to the current one.
    void Init();
    void UpdateTitleText();

    const LeaderboardsElementPlayer& GetPlayerElement() const { return *playerElement; }

private:
    Routine Animate();
    void ResetContainer();
    void AnimateContainer();
    void OnContainerMove();
    void OnClosePressed();

    Ref<LeaderboardsElementPlayer> playerElement;
    Ref<RectTransform> container;
    Ref<RectTransform> topElement;
    Ref<RectTransform> recycleThreshold;
    float containerTargetY = 0;
    Ref<CanvasGroup> addedScoreGroup;
    Ref<Text> addedScoreText;
    RoutineHandle animation;
};
