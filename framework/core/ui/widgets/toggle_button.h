// The on/off switch of a settings screen: a button with the children "On", "Off", "Toggle" (the knob) and "Text". It
// flips itself on a click, after the button's data action and any listener that was added before it started.
#pragma once

#include "engine/scene/component.h"

class ToggleButton final : public Component {
public:
    // Starts switched on. It runs by itself when first needed.
    void Init();
    void SetState(bool value);
    bool IsOn() const { return on; }
    void Toggle();
    void UpdateText();

private:
    void Start() override { Init(); }

    bool initialized = false;
    bool on = false;
};
