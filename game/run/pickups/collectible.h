// Anything that the hero picks up. It hops out when it appears, and once touched or pulled it backs off, homes in on
// him and is collected, at most once in each use. What that does is up to the CollectibleKind beside it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"

class CollectibleKind;

class Collectible final : public ReusableObject {
public:
    static constexpr float RUN_UP_DISTANCE = 4;
    static constexpr float RUN_UP_DURATION = 0.22f;   // seconds
    static constexpr float COLLECT_DURATION = 0.185f; // seconds

    // `player` is the hero's object.
    void OnPlayerHit(SceneObject& player);
    // The magnet's pull. An `instant` one moves nothing and leaves the recycling to the caller.
    void SetTarget(SceneObject& player, bool instant);
    void OnCollect(SceneObject& player, bool recycle);

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnRecycle() override;

private:
    Routine Appear();
    void StartIdling();
    void StopMoving();
    float FlightTime(const SceneObject& player) const;
    void MoveTowardsPlayer(SceneObject& player);
    void HomeIn(SceneObject& player, float seconds);
    void CollectAfter(float seconds, SceneObject& player, bool recycle);

    Ref<CollectibleKind> kind;
    Ref<SceneObject> regular; // what hovers
    bool hasIdleAnimation = false;
    bool hasCollectEffect = true;
    Color themeColor{0.7f, 0.95f, 1, 0.45f}; // of its glow and of the collect effect
    float initialRegularModelY = 0;

    bool pulled = false;
    bool hit = false;
    bool collected = false;
};
