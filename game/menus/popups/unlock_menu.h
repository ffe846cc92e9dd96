// The pop-up that announces a newly opened feature.
#pragma once

#include "game/progression/unlock_data.h"
#include "game/menus/shell/stackable_ui_element.h"

class UnlockMenu : public StackableUiElement, public ShownWith<UnlockData> {};
