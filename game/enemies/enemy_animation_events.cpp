/*
 * Offers the speed factor as an action that animation data can call by name, and hands it to the
 * enemy bound under "enemyController".
 */
#include "game/enemies/enemy_animation_events.h"

#include "engine/assets/fields.h"
#include "game/enemies/enemy_controller.h"

REGISTER_COMPONENT(EnemyAnimationEvents);

void EnemyAnimationEvents::Describe(Fields& fields) {
    fields.Bind("enemyController", enemyController);
    fields.Action("AnimationSpeedFactor", this, &EnemyAnimationEvents::AnimationSpeedFactor);
}

void EnemyAnimationEvents::AnimationSpeedFactor(float speedFactor) {
    enemyController->AnimationSpeedFactor(speedFactor);
}
