// The application's top-level state machine: the intro, a run, or the menus. Every change restarts the game scene in
// place, and the managers of every feature reset themselves on the Events::GameState that are raised from here.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/game_states.h"

class GameStateManager final : public Component, public Singleton<GameStateManager> {
public:
    using State = AppState;

    static constexpr const char* SAVE_FILE_NAME = "game-state.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    // Ends the current state behind the overlay, and begins `state`.
    void Transition(State state);
    State GetGameState() const { return current; }
    // False while the game loads, when the state means nothing yet.
    bool HasBegun() const { return hasBegun; }

private:
    void Start() override;
    void Update() override;

    void Init();
    State ChooseFirstState() const;
    void Load();
    void Save() const;
    Routine BeginState();
    void InitState();
    void EndState();
    Routine PlayIntro();

    State current = State::INTRO;
    State next = State::INTRO; // begins at the next Events::Core::Init
    bool updating = false;     // whether the state's per-frame event is raised
    bool hasBegun = false;
    bool introShown = false;
    RoutineHandle intro;
};
