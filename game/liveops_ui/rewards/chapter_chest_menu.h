// The strip of chests that surviving in a chapter earns.
#pragma once

#include "framework/core/ui/ui_element.h"

class ChapterChestMenu final : public UiElement {};
