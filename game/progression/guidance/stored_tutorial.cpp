/*
 * Steps a tutorial through numbered states that survive a restart. Load fills the stored state,
 * the Core Init event copies it into the running state, and Update advances that until DoState
 * returns nothing. Running on does not save: that takes a call to Save.
 */
#include "game/progression/guidance/stored_tutorial.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "game/progression/guidance/tutorial_evolve.h"
#include "game/progression/guidance/tutorial_shop.h"

REGISTER_COMPONENT(TutorialEvolve);
REGISTER_COMPONENT(TutorialShop);

void StoredTutorial::Start() {
    ResourceManager::AddToLoadingQueue(
        this, [](StoredTutorial* self) { GameSave::LoadWhole(SAVE_FILE_NAME, [self] { self->Load(); }); });
    EventManager::AddListener<Events::Core::Init>(this, [this] { currentState = state; });
}

void StoredTutorial::Update() {
    if (currentState) currentState = DoState(*currentState);
}

void StoredTutorial::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Save(0);
    const int stored = GameSave::ForReading(SAVE_FILE_NAME).ReadInt(0);
    // A number outside 0 to STATE_COUNT - 1 starts the tutorial over.
    state = stored >= 0 && stored < STATE_COUNT ? stored : 0;
}

void StoredTutorial::Save(int newState) {
    state = newState;
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    save.WriteInt(state);
    save.Save(SAVE_FILE_NAME);
}
