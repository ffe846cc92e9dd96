// The base of every pop-up that waits its turn in the UI manager's queue.
#pragma once

#include "framework/core/ui/ui_element.h"

class StackableUiElement : public UiElement {
public:
    static constexpr float DEFAULT_HIDE_DURATION = 0.2f;

    // Lets the next pop-up through, so an override must call it.
    void OnHide() override;

    // Real seconds that it needs to leave the screen.
    virtual float GetHideDuration() const { return DEFAULT_HIDE_DURATION; }
    // Whether the queue's shared dark background lies behind it.
    virtual bool HasBlackBackground() const { return true; }
    virtual void OnBackgroundPressed() {}
};
