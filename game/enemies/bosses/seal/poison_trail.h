// The smear behind a seal. The ribbon only shows it; what poisons the hero are the bubbles that it sheds.
#pragma once

#include "engine/scene/scene_object.h"
#include "framework/core/pools/reusable_object.h"
#include "game/data/enemies/enemy_type.h"

class Trail;

class PoisonTrail final : public ReusableObject {
public:
    struct Shape {
        float trailWidth;
        float bubblesInterval; // seconds
        float trailLifeTime;   // seconds for which a stretch lasts
    };

    // Starts at `position`, and follows the boss until either is recycled.
    void SetValues(EnemyType enemyType, SceneObject& boss, Vec3 position, Shape shape);

    void Describe(Fields& fields) override;
    void Update() override;
    // Ends its bubbles.
    void OnRecycle() override;

private:
    Routine ShedBubbles(EnemyType enemyType, Shape shape);

    Ref<Trail> trail; // on a child: the bubbles hang under this object, which stays where it is
    ObjectUse parent;
    std::vector<ObjectUse> bubbles;
};
