// The shapes by which objects meet, on the layer of their object and following its world pose and scale. A solid lies
// on the ground plane, whatever its height: a sphere is a circle there, and a box is a wall that nothing pushes. A
// trigger stops nothing, knows height, and meets solids and other triggers. Every field may be changed at any time.
// Meetings arrive through Component's OnTrigger and OnContact hooks, for the pairs of layers that
// data/config/layers.json lets meet. OnTriggerStay comes in every step of an overlap, the first included;
// OnContactStay from the second on. A collider that is disabled is heard of no more, not even by OnTriggerExit.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/volume.h"
#include "engine/scene/component.h"

class Body;

class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    // The nearest body on or above its object, or null.
    Body* FindBody() const;
    virtual Volume WorldVolume() const = 0;
    Bounds WorldBounds() const { return WorldVolume().GetBounds(); }

    Vec3 center{0}; // in the object's own space
    bool isTrigger = false;

private:
    friend class PhysicsWorld;

    int slot = -1; // its place in the world while it is enabled
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    float radius = 0.5f; // grows with the largest of the object's three scales
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    Volume WorldVolume() const override;

    Vec3 size{1};
};
