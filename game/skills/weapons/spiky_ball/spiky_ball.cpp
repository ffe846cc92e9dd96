/*
 * Places the balls of one volley: it first chooses all the start points, then takes a ball from
 * the generator for each, sizes it, registers it and marks the ground beneath it.
 */
#include "game/skills/weapons/spiky_ball/spiky_ball.h"

#include "framework/core/utils/v_random.h"
#include "game/data/utils/game_utils.h"
#include "game/run/environment/environment_manager.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/spiky_ball/spiky_ball_projectile.h"

REGISTER_COMPONENT(SpikyBall);

namespace {

// Units from the hero.
constexpr float NEAREST_START = 3;
constexpr float FARTHEST_START = 5;
constexpr int MAX_REDRAWS = 30;

} // namespace

void SpikyBall::InitProjectile() {
    for (const Vec3& position : SetProjectilePosition()) {
        auto& ball = ProjectileGenerator::Instance().GetProjectile(weapon->Type()).Object().Get<SpikyBallProjectile>();
        modelRadius = ball.GetSpikyBallModelRadius();
        SetProjectileRange(ball.Object());
        Register(ball, position);
        // The effect is emitted at the ball's current position, so it has to follow Register.
        ball.AddHitEffect();
    }
}

std::vector<Vec3> SpikyBall::SetProjectilePosition() const {
    const EnvironmentManager& arena = EnvironmentManager::Instance();
    // A negative NUMBER would turn into a huge unsigned size, so it is raised to zero and yields
    // no balls.
    std::vector<Vec3> projectilePositions(std::max(weapon->Number(), 0));
    for (int index = 0; Vec3 & position : projectilePositions) {
        // Redraws change only the distance, between 3 and 5 units, while the direction stays fixed
        // by the index. After the first draw and 30 redraws the last point is kept, even if it
        // lies outside the arena.
        for (int redraws = 0; redraws <= MAX_REDRAWS; ++redraws) {
            const float distance = VRandom::Range(NEAREST_START, FARTHEST_START);
            position = GameUtils::GetPositionOnCircle(Object().Position(), index, weapon->Number(), distance, 0);
            if (!arena.IsOutOfEnvironment(position, weapon->Size() * modelRadius)) break;
        }
        ++index;
    }
    return projectilePositions;
}
