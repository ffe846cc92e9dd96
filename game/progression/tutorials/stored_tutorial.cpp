/*
 * Keeps two step numbers: the stored one, which Load and Save set, and a running copy, which is
 * taken at Core::Init and which DoState advances every frame. Moves of the copy never reach the
 * stored step.
 */
#include "game/progression/tutorials/stored_tutorial.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/progression/tutorials/tutorial_evolve.h"
#include "game/progression/tutorials/tutorial_shop.h"

REGISTER_COMPONENT(TutorialEvolve);
REGISTER_COMPONENT(TutorialShop);

namespace {

constexpr SaveFile STORED_TUTORIAL_FILE{StoredTutorial::SAVE_FILE_NAME, StoredTutorial::SAVE_FILE_VERSION};

} // namespace

void StoredTutorial::Start() {
    ResourceManager::AddToLoadingQueue(
        this, [](StoredTutorial* self) { STORED_TUTORIAL_FILE.LoadWhole([self] { self->Load(); }); });
    EventManager::AddListener<Events::Core::Init>(this, [this] { currentState = state; });
}

void StoredTutorial::Update() {
    if (currentState) currentState = DoState(*currentState);
}

void StoredTutorial::Load() {
    int stored = 0;
    if (!STORED_TUTORIAL_FILE.Load(stored, DescribeOneField)) return Save(0);
    // An index outside the known steps starts over: with four steps, 3 is kept, while 4 and -1
    // become 0.
    state = stored >= 0 && stored < STATE_COUNT ? stored : 0;
}

void StoredTutorial::Save(int newState) {
    state = newState;
    STORED_TUTORIAL_FILE.Save(state, DescribeOneField);
}
