// The white flash over the whole screen. Whoever sets it off also fades it.
#pragma once

#include "framework/core/ui/ui_element.h"

class Flash final : public UiElement {};
