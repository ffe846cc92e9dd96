/*
 * Sorts what enters the trigger, enemies first and then objects tagged as power-ups, and passes
 * enemies to a hook that subclasses can override.
 */
#include "game/skills/projectiles/contact_projectile.h"

#include "engine/physics/collider.h"
#include "engine/tweens/tween.h"

namespace {

void KillTweensWithin(const SceneObject& object) {
    Tween::KillAll(object);
    // Spins run on child objects, so the whole subtree is searched; one left running would carry
    // on into the recycled shot's next use.
    for (const SceneObject* child : object.Children()) KillTweensWithin(*child);
}

} // namespace

void ContactProjectile::OnTriggerEnter(Collider& other) {
    if (EnemyController* enemy = EnemyOf(other))
        OnEnemyEnter(*enemy, other);
    else if (other.Object().HasTag("PowerUp"))
        BreakBox(other.Object());
}

void ContactProjectile::OnEnemyEnter(EnemyController& enemy, const Collider&) {
    HitEnemy(enemy, false);
}

void ContactProjectile::OnRecycle() {
    KillTweensWithin(Object());
}
