/*
 * Sets an enemy's animation and heading once in Init, then moves it from the physics step, as its
 * three data switches tell it.
 */
#include "game/enemies/regular_enemy.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(RegularEnemy);

void RegularEnemy::Describe(Fields& fields) {
    EnemyController::Describe(fields);
    fields("randomPhase", randomPhase);
    fields("fixedHeading", fixedHeading);
    fields("walksWhilePushed", walksWhilePushed);
}

void RegularEnemy::Init() {
    // A phase and a pace of its own keep a crowd from marching in step.
    if (randomPhase) animator->Play("Move", 0, EngineRandom().Value());
    animator->speed = EngineRandom().Range(0.8f, 1.2f);

    if (fixedHeading) {
        movementDirection = GetFirstDirectionTowardPlayer();
        TurnModel(Math::Yaw(movementDirection));
    }
}

void RegularEnemy::PhysicsStep() {
    // Without a hero it stands still. During a knock-back it leaves the body to the push, unless
    // its switch lets it walk on.
    if (player && (walksWhilePushed || !IsKnockedBack())) Move(Speed());
}
