/*
 * Computes a particle's next velocity from a pull toward the object and a drag.
 */
#include "engine/effects/particles/force_field.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(ForceField);

void ForceField::Describe(Fields& fields) {
    fields("pull", pull);
    fields("drag", drag);
    fields("delay", delay);
}

Vec3 ForceField::Steer(Vec3 position, Vec3 velocity, float age, float seconds) const {
    if (age < delay) return velocity;
    // Dividing lets drag slow but not reverse a particle: 10 at drag 2 over half a second gives 5.
    return (velocity + Math::Normalized(Object().Position() - position) * (pull * seconds)) / (1 + drag * seconds);
}
