// The screen of a collected chest. Time stops; at "OpenButton" the chest shakes and opens, a bar of light spins for
// each skill inside while the coins count up, an evolution among them is revealed on its own card, and "CollectButton"
// under the list of rewards hands them over.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/ui/skill_ui_data.h"

class ChestMenuLightBar;
class Text;

class ChestMenu final : public UiElement {
public:
    // New players watch the whole opening.
    static bool IsSkippable();

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    void OnOpenPressed();
    void OnSkipPressed();
    void OnCollectPressed();

private:
    enum class Stage { CLOSED, OPENING, REWARDS, COLLECTED };

    void Update() override;

    void Reset();
    Routine Open();
    Routine Shake();
    Routine Spin();
    Routine StopBars();
    Routine RevealEvolution();
    void ShowRewards();

    void LightInitialHalos();
    CanvasGroup& CoinsGroup() const;
    std::vector<ChestMenuLightBar*> Bars() const;
    // Runs in real time, and jumps to its end once the player skips.
    void PlaySkippable(const Tween& tween);
    Routine WaitUnlessSkipped(float realSeconds);

    Ref<CanvasGroup> openButton;
    Ref<Text> skipText;
    Ref<SceneObject> chestTopClosed;
    Ref<SceneObject> chestTopOpen;
    Ref<SceneObject> chestFront;
    Ref<RectTransform> coins;
    Ref<Text> coinsText;
    Ref<SceneObject> bars;
    Ref<SceneObject> initialHalos;
    Ref<SceneObject> selectedHalos;
    Ref<CanvasGroup> rewardsPanel;
    Ref<Text> purseText; // the coins again, since the panel covers their counter
    Ref<SceneObject> rewardRows;
    Ref<CanvasGroup> evolution;     // the card of an evolution found, shown alone before the list
    Ref<SceneObject> evolutionCard; // holds it

    ChestUiData chestUiData;
    Stage stage = Stage::COLLECTED;
    bool canSkip = false;
    bool skipRequested = false;
    bool evolutionDismissed = false;
};
