/*
 * Reads the joystick's settings and checks them.
 */
#include "framework/core/settings/joystick_config.h"

#include "engine/assets/fields.h"

void JoystickConfig::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields("dynamic", dynamic);
    fields("radius", radius);
    fields("deadZone", deadZone);
    fields("show", show);
    fields("alpha", alpha);
    fields("alwaysShow", alwaysShow);
    // Comes after the reading, so that it sees the final radius; 0 fails too.
    fields.Check(radius > 0, "the radius must be positive");
}
