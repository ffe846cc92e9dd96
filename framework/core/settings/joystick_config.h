// The settings of the virtual joystick.
#pragma once

class Fields;

struct JoystickConfig {
    bool enabled = false;
    bool dynamic = true;   // beyond the radius the origin follows the finger; otherwise the knob stays on the rim
    float radius = 50;     // pixels of a screen 1280 high
    float deadZone = 0.1f; // share of the radius
    bool show = false;
    float alpha = 1;
    bool alwaysShow = false; // also while no finger is down

    void Describe(Fields& fields);
};
