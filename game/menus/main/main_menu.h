// The screen between runs: the tab pages and the bars round them.
#pragma once

#include "framework/core/ui/ui_element.h"

class MainMenu final : public UiElement {};
