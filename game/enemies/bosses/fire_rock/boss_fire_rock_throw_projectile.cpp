/*
 * Throws a rock by two tweens of equal length: the object travels level while its child drops, so
 * both arrive together and the end of the drop sets off the hit. The mark it was handed ends when
 * the rock is recycled.
 */
#include "game/enemies/bosses/fire_rock/boss_fire_rock_throw_projectile.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/data/utils/game_utils.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"

REGISTER_COMPONENT(BossFireRockThrowProjectile);

void BossFireRockThrowProjectile::Describe(Fields& fields) {
    EnemyProjectileController::Describe(fields);
    fields.Bind("rotary", rotary);
    fields.Check(speed > 0, "a thrown rock needs a speed");
    fields.Check(recycleByHit, "a thrown rock bursts as it lands, which needs \"recycleByHit\"");
}

void BossFireRockThrowProjectile::ThrowProjectile(AimingArea mark) {
    aimingArea = std::move(mark);
    Vec3 target = PlayerController::Instance().Object().Position();
    target.y = Object().Position().y;
    // 12 units at a speed of 10 take 1.2 s; the division is why Describe insists on a speed above
    // zero.
    const float duration = glm::distance(rotary->Position(), target) / speed;
    Tween::Move(Object(), target, duration).Linear();
    Tween::Move(*rotary, Axis::Y, 0, duration).Linear().OnComplete([this] { Hit(DESTROY); });
}

void BossFireRockThrowProjectile::AddDestroyEffect() {
    VfxManager::Instance().AddEffect("boss-rock-impact", Math::Flat(Object().Position()));
    GameUtils::PlaySoundWithRandomizedPitch("small-explosion", 0.1f);
}

void BossFireRockThrowProjectile::OnRecycle() {
    EnemyProjectileController::OnRecycle();
    // Otherwise an old drop could still end in a hit after the rock is reused.
    Tween::KillAll(*rotary);
    rotary->SetLocalPosition(Vec3(0));
    aimingArea.End();
}
