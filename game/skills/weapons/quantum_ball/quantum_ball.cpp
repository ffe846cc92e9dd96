#include "game/skills/weapons/quantum_ball/quantum_ball.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(QuantumBall);

namespace {

constexpr float SCREEN_SCALE = 2; // of the ground at which a ball without a target is aimed
constexpr float GROW_TIME = 0.3f; // seconds

} // namespace

void QuantumBall::InitProjectile() {
    ProjectileController& ball =
        ProjectileGenerator::Instance().GetQuantumBallProjectile(*this, CurrentTarget(), SCREEN_SCALE);
    ChangeScaleAnim(0, weapon->Size(), ball.Object(), GROW_TIME, true);
}

// ProjectileGenerator hands out the quantum balls; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetQuantumBallProjectile(WeaponController& weaponController,
                                                                    const SceneObject* target, float screenScale) {
    ProjectileController& ball = Launch(weaponController, player->Position());
    Aim(ball, target, screenScale);
    return ball;
}
