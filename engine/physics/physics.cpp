/*
 * Sphere queries take candidates from PhysicsWorld::FindNear, which fills one buffer that the next
 * query overwrites, and thin them here with Volume's exact tests. Results therefore leave as
 * collider pointers and copied values. RayPlane needs no world, and the frame loop's calls pass
 * straight to the current one.
 */
#include "engine/physics/physics.h"

#include "engine/app/time.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace Physics {

using Found = PhysicsWorld::Found;

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Sphere(center, radius);
    std::vector<Found>& near = PhysicsWorld::Current().FindNear(center, radius, layers);
    std::erase_if(near, [&](const Found& found) { return !found.volume.Overlaps(sphere); });
    std::ranges::sort(near, {}, &Found::age);
    std::vector<Collider*> colliders(near.size());
    std::ranges::transform(near, colliders.begin(), &Found::collider);
    return colliders;
}

std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
    direction = Math::Normalized(direction);
    const Volume sphere = Volume::Sphere(origin, radius);
    // A sphere round the middle covers the whole path: radius 1 over distance 10 asks for radius 6
    // at 5, so from -1 to 11.
    const Vec3 middle = origin + direction * (distance / 2);

    std::optional<Hit> first;
    uint64_t firstAge = 0;
    for (const Found& found : PhysicsWorld::Current().FindNear(middle, radius + distance / 2, layers)) {
        if (found.volume.Overlaps(sphere)) continue;
        const std::optional<float> travelled = found.volume.Sweep(sphere, direction, distance);
        // Candidates come in no order, so age breaks ties: with age 5 held at distance 2, age 9 at
        // 2 is skipped and age 3 replaces it.
        if (!travelled || (first && std::pair(first->distance, firstAge) < std::pair(*travelled, found.age))) continue;
        first = Hit{found.collider, *travelled, found.volume.ClosestPoint(origin + direction * *travelled)};
        firstAge = found.age;
    }
    return first;
}

std::optional<Vec3> RayPlane(Vec3 origin, Vec3 direction, Vec3 planePoint, Vec3 planeNormal) {
    const float approach = glm::dot(direction, planeNormal);
    if (approach == 0) return std::nullopt;
    const float along = glm::dot(planePoint - origin, planeNormal) / approach;
    // `along` counts lengths of `direction`, which need not be a unit vector.
    return along < 0 ? std::nullopt : std::optional(origin + direction * along);
}

void Step() {
    PhysicsWorld::Current().Step(Time::FIXED_STEP);
}

void Interpolate(float stepFraction) {
    PhysicsWorld::Current().Interpolate(stepFraction);
}

} // namespace Physics
