// The flight of one piece into a merge: it wobbles at its first waypoint, swings out to the second and dives to the
// meeting point. It starts at once, and lives as long as its sequence.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/tweens/tween.h"

class SceneObject;

class AnimatedMergedItem final {
public:
    static constexpr float WOBBLE = 2; // degrees each way
    static constexpr float RISE = 12;  // canvas units

    AnimatedMergedItem(SceneObject& item, Vec3 position1, Vec3 position2, Vec3 endPosition, float oscillateDuration,
                       float MoveBackDuration, float MoveToCenterDuration);

private:
    void Animate();

    Ref<SceneObject> item; // the tile; its holder flies
    Vec3 position1;
    Vec3 position2;
    Vec3 endPosition;
    Tween sequence;
    float oscillateDuration;
    float MoveBackDuration;
    float MoveToCenterDuration;
};
