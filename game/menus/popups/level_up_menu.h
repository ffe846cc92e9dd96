// The pop-up of a new account level. Closing it grants the pending rewards of RewardScreen::LEVEL_UP.
#pragma once

#include "game/data/ui/level_up_ui_data.h"
#include "game/menus/shell/stackable_ui_element.h"

class LevelUpMenu : public StackableUiElement, public ShownWith<LevelUpUiData> {};
