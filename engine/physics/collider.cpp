/*
 * Keeps colliders in the current physics world while they are enabled, and works out their world
 * volumes from the object's pose and scale at each call, so a changed field needs no further
 * notice here.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);

namespace {

inline Vec3 WorldCenter(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return collider.center == Vec3(0) ? object.Position() : object.LocalToWorld(collider.center);
}

} // namespace

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("trigger", isTrigger);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void Collider::OnParentChanged() {
    // A new parent can put a different body above the collider. A negative slot means that it is
    // not in the world.
    if (slot >= 0) PhysicsWorld::Current().ForgetBody(*this);
}

Body* Collider::FindBody() const {
    return Object().FindInParents<Body>();
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    // The sign of a scale does not matter: radius 0.5 at scale (1, -3, 2) gives 1.5.
    return Volume::Sphere(WorldCenter(*this), std::abs(radius) * std::max({scale.x, scale.y, scale.z}));
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Volume BoxCollider::WorldVolume() const {
    return Volume::Box(WorldCenter(*this), glm::abs(size * Object().WorldScale()) / 2.0f, Object().Rotation());
}
