// The evolve tree's stored tutorial. It stays on the step that it loaded.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "game/progression/tutorials/stored_tutorial.h"

class TutorialEvolve final : public StoredTutorial, public Singleton<TutorialEvolve> {
public:
    enum State { START_STATE = 0, END_STATE = 1, EVOLVE_UNLOCK = 2, FIRST_REGULAR_ITEM_UNLOCK = 3 };
};
