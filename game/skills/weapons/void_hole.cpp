/*
 * Turns an enemy's distance and direction from the hole into a velocity, part inward and part
 * sideways.
 */
#include "game/skills/weapons/void_hole.h"

#include "engine/scene/scene_object.h"

Vec3 VoidHole::GetForceVector(SceneObject& enemy) const {
    const Vec3 way = transform->Position() - enemy.Position();
    const Vec3 inward = Math::Normalized(way);
    const Vec3 swirl = glm::cross(inward, Math::UP);
    enemy.SetForward(-way);
    // The pull weakens toward the centre: at half of maxRadius, forces of 8 count as 4.
    return glm::length(way) / maxRadius * (straightForce * inward + crossForce * swirl);
}
