// Teaches the first run's two lessons, once per installation: touch the screen to move, and collect gems until the
// first level-up. While it is at its first step, the game launches straight into a run.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/progression/tutorial_state.h"

class TutorialInGame final : public Component, public Singleton<TutorialInGame> {
public:
    static constexpr const char* SAVE_FILE_NAME = "tutorialingame.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    TutorialState GetState() const { return state; }
    bool CanSendLevelProgressEvents() const { return state != TutorialState::TAP_TO_MOVE; }
    // Ends the tutorial for good, between runs. For scripts and tests.
    void Skip();

private:
    void Start() override;

    void Load();
    void SetState(TutorialState newState);
    void OnStart();
    Routine Teach();
    Routine TeachMoving();
    Routine TeachCollecting();

    TutorialState state = TutorialState::TAP_TO_MOVE;
};
