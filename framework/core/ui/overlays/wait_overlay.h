// Covers the screen while the player waits for an advert, and swallows the back key.
#pragma once

#include "framework/core/ui/ui_element.h"

class WaitOverlay final : public UiElement {
public:
    bool HandleBackButton() override { return true; }
};
