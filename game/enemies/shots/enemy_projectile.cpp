/*
 * Init sets the speed and grows the shot; each physics step then moves it, ages it and checks the
 * screen, and the end of its age leads to a shrink that recycles it.
 */
#include "game/enemies/shots/enemy_projectile.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"

REGISTER_COMPONENT(EnemyProjectile);

namespace {

constexpr float SCALE_DURATION = 0.1f; // seconds

} // namespace

void EnemyProjectile::Describe(Fields& fields) {
    EnemyProjectileController::Describe(fields);
    fields.Check(lifeTime > 0, "a shot that flies free needs a \"lifeTime\"");
}

void EnemyProjectile::Init() {
    EnemyProjectileController::Init();
    currentSpeed = speed;
    AppearProjectile();
}

void EnemyProjectile::PhysicsStep() {
    OnMovement();
    CheckLifeTime(Time::FIXED_STEP);
    GetOutOfScreenCheck();
}

void EnemyProjectile::AppearProjectile() {
    Tween::KillAll(Object());
    Object().SetLocalScale(0);
    Tween::Scale(Object(), 1.0f, SCALE_DURATION).Ease(Ease::IN_QUAD);
}

void EnemyProjectile::DisappearProjectile() {
    // CheckLifeTime calls this again on later steps. Restarting the shrink each time would keep it
    // from ever completing, and the shot from going back.
    if (std::exchange(disappearing, true)) return;
    Tween::KillAll(Object());
    Tween::Scale(Object(), 0.0f, SCALE_DURATION).Ease(Ease::IN_QUAD).OnComplete([this] { Recycle(); });
}
