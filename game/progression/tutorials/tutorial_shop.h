// The shop's stored tutorial. Its start is also its end, and unlocking the shop leads on to the key.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "game/progression/tutorials/stored_tutorial.h"

class TutorialShop final : public StoredTutorial, public Singleton<TutorialShop> {
public:
    enum State { START_STATE = 0, END_STATE = 1, SHOP_UNLOCK = 2, KEY_UNLOCK = 3 };

private:
    int DoState(int step) const override { return step < SHOP_UNLOCK ? END_STATE : KEY_UNLOCK; }
};
