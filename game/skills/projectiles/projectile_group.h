// One shot in its weapon's books: the unit that is aged and recycled. Either object may have gone back to the pool by
// another way, as all do when a run ends; it then reads as null.
#pragma once

#include "engine/scene/scene_object.h"

#include <memory>

struct ProjectileGroup {
    SceneObject* GetProjectile() const { return projectile.Get(); }
    SceneObject* GetExtraProjectile() const { return extraProjectile.Get(); }
    void SetExtraProjectile(SceneObject& object) { extraProjectile = ObjectUse(object); }

    ObjectUse projectile;
    ObjectUse extraProjectile;    // a companion that is recycled with it: a beam, a marker, a grenade
    float projectileLifeTime = 0; // seconds since it was fired, for the weapons that age their shots
};

using ProjectileGroupPtr = std::shared_ptr<ProjectileGroup>;
