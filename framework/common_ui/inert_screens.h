// Screens of the ready-made set that templates may carry, and that do nothing: a level's win screen, its progress bar,
// the bonus level's group and the level number.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/ui/ui_element.h"

class CanvasGroup;
class Image;
class RectTransform;
class Text;

class WinMenu final : public UiElement {
private:
    Ref<CanvasGroup> background;
    Ref<SceneObject> banner, texts, perfect, rewardButton, nextButton, claimButton, claimNoThanksButton, multiplier,
        multiplierPointer;
    Ref<CanvasGroup> perfectReward;
    bool rewardsButtonPressed = false, claimButtonPressed = false, adRewardClaimed = false, nextButtonPressed = false;
    int levelRewardGems = 0;
    Ref<CanvasGroup> chestRoomOffer, noAdsOffer, instagramOffer, leaderboards;
    bool shouldShowChestRoom = false, wasChallenge = false, wasPerfect = false, instagramOfferAcceptedOnce = false;
    int oscillatorMultiplier = 1;
};

class ProgressBar final : public UiElement {
public:
    static constexpr float HIGHSCORE_MIN_Y = -35;
    static constexpr float HIGHSCORE_MAX_Y = -17;
    static constexpr float HIGHSCORE_CURVED_PROGRESS_RATIO = 0.134f;
    static constexpr float HIGHSCORE_CIRCLE_CENTER_PROGRESS_RATIO = 0.065f;

private:
    Ref<Image> fill;
    Ref<RectTransform> highscoreMarker;
    Ref<Text> highscorePercentage;
    int highscore = 0;
    Ref<CanvasGroup> highscoreGroup;
    Tween fillTweener;
};

class BonusLevelGroup final : public UiElement {};
class LevelNumberIndicator final : public UiElement {};
