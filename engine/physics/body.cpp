/*
 * Reads a body's settings and keeps it in the current physics world while it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/assets/fields.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields("drag", drag);
    fields("mass", mass);
    fields.Check(mass > 0, "the mass must be positive");
}

void Body::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Body::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    // Otherwise old motion would carry on when the body is enabled again.
    velocity = nudge = Object().drawOffset = Vec3(0);
}

void Body::Nudge(Vec3 move) {
    if (IsActiveAndEnabled()) nudge += move;
}
