// The shapes by which objects meet, on the layer of their object and following its world pose and scale. A solid lies
// on the ground plane, whatever its height: a sphere is a circle there, and a box is a wall that nothing pushes. A
// trigger stops nothing, knows height, and meets solids and other triggers. Every field may be changed at any time.
// Meetings arrive through Component's OnTrigger and OnContact hooks, for the pairs of layers that
// data/config/layers.json lets meet.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Body;

class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The nearest body on or above its object, or null.
    Body* FindBody() const;
    virtual Shape WorldShape() const = 0;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

    Vec3 center{0}; // in the object's own space
    bool isTrigger = false;

private:
    friend class PhysicsWorld;

    int slot = -1; // its place in the world while it is enabled
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    float radius = 0.5f; // grows with the largest of the object's three scales
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Shape WorldShape() const override;

    Vec3 size{1};
};
