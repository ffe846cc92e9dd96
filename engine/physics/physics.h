// Questions about the colliders of the scene. They find solids and triggers alike, whatever the layer matrix says. A
// collider is found where the last physics step left it or, if it has been enabled since, where it is now.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/layer.h"

#include <optional>
#include <vector>

class Collider;

namespace Physics {

struct Hit {
    Collider* collider;
    float distance; // that the sphere travelled
    Vec3 point;
};

// The colliders that touch the sphere, oldest first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);
// The first collider that the sphere touches on its way. It ignores those that it starts inside.
std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers);
// Where a ray meets a plane; nothing when it runs along the plane or away from it.
std::optional<Vec3> RayPlane(Vec3 origin, Vec3 direction, Vec3 planePoint, Vec3 planeNormal);

// The frame loop's calls

// Moves the bodies by one step, and then reports contacts and triggers.
void Step();
// Sets each body's `drawOffset` so that it is shown this share of the way through its last step.
void Interpolate(float stepFraction);

} // namespace Physics
