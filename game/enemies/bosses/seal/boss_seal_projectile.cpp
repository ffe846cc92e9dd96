/*
 * Moves a glob with tweens instead of the usual aimed shot. Lob starts the swelling and the jump,
 * and the end of the jump calls Land, which lays the poison and then ends the glob as a hit. The
 * mark handed to Lob is kept until the glob is recycled, and is ended there.
 */
#include "game/enemies/bosses/seal/boss_seal_projectile.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/data/utils/game_utils.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(BossSealProjectile);

namespace {

constexpr float SPEED_UNIT = 10; // units a second for each of `speed`
constexpr float PUDDLE_HEIGHT = 0.1f;
constexpr float PUDDLE_SCALE = 2;
constexpr float PITCH_SPREAD = 0.3f;

} // namespace

void BossSealProjectile::Describe(Fields& fields) {
    EnemyProjectileController::Describe(fields);
    fields("poison", poison);
    fields("jumpHeight", jumpHeight);
    fields("growTime", growTime);
    fields.Reference("landingSound", landingSound, "sound");
    fields.Check(speed > 0, "a glob needs a speed");
    fields.Check(recycleByHit, "a glob bursts as it lands, which needs \"recycleByHit\"");
}

void BossSealProjectile::Lob(Vec3 target, AimingArea mark) {
    aimingArea = std::move(mark);
    Object().SetLocalScale(growTime > 0 ? 0 : 1);
    if (growTime > 0) Tween::Scale(Object(), 1, growTime);
    // A target 15 units away at a speed of 1 takes 15 / (1 * 10) = 1.5 seconds, so a farther
    // target means a longer flight, not a faster one.
    const float duration = glm::distance(Object().Position(), target) / (speed * SPEED_UNIT);
    Tween::Jump(Object(), target, jumpHeight, duration).Linear().OnComplete([this] { Land(); });
}

void BossSealProjectile::Land() {
    // Comes before Hit, while the glob still lies where it landed.
    ProjectileGenerator::GeneratePoison(Math::Flat(Object().Position()) + Math::UP * PUDDLE_HEIGHT, poison,
                                        PUDDLE_SCALE);
    if (!landingSound.empty()) GameUtils::PlaySoundWithRandomizedPitch(landingSound, PITCH_SPREAD);
    Hit(DESTROY);
}

void BossSealProjectile::OnRecycle() {
    EnemyProjectileController::OnRecycle();
    aimingArea.End();
}
