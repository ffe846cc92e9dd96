// The pop-up that announces a newly opened chapter.
#pragma once

#include "game/data/ui/chapter_ui_data.h"
#include "game/menus/shell/stackable_ui_element.h"

class ChapterUnlockMenu : public StackableUiElement, public ShownWith<ChapterUiData> {};
