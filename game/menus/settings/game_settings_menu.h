// The settings screen, reached from the menus and from a paused run.
#pragma once

#include "framework/core/ui/ui_element.h"

class GameSettingsMenu final : public UiElement {};
