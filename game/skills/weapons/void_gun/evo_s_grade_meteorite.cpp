/*
 * Runs a meteorite as one routine in two phases: a rock that falls while the collider is off, then
 * an explosion with the collider on, after which the object destroys itself. Rock, explosion and
 * collider are switched together, so nothing can touch the meteorite before it lands.
 */
#include "game/skills/weapons/void_gun/evo_s_grade_meteorite.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "engine/tweens/tween.h"
#include "game/data/utils/game_utils.h"

REGISTER_COMPONENT(EvoSGradeMeteorite);

namespace {

constexpr float GROW_SHARE = 2.0f / 3; // of its fall

} // namespace

void EvoSGradeMeteorite::Describe(Fields& fields) {
    AreaProjectile::Describe(fields);
    fields.Bind("meteorite", meteorite);
    fields.Bind("explosion", explosion);
    fields("startHeight", startHeight);
    fields("endHeight", endHeight);
    fields("maxLifeTime", maxLifeTime);
    fields("meteoritePhaseTime", meteoritePhaseTime);
}

void EvoSGradeMeteorite::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    AreaProjectile::SetValues(firedBy, std::move(group), startPosition);
    // Started last, since the routine relies on the base class having set the object up.
    StartRoutine(MeteoritePhases());
}

Routine EvoSGradeMeteorite::MeteoritePhases() {
    SetMeteorite();
    co_await Seconds(meteoritePhaseTime);
    SetExplosion();
    // maxLifeTime covers both phases: with 1 and 0.3 seconds the explosion lasts 0.7.
    const float explosionPhaseTime = maxLifeTime - meteoritePhaseTime;
    co_await Seconds(explosionPhaseTime);
    Hit(DESTROY);
}

void EvoSGradeMeteorite::SetMeteorite() {
    meteorite->SetLocalPosition(Math::UP * startHeight);
    meteorite->SetLocalScale(0);
    // A pooled object may still be in the exploded state in which its last use ended.
    SetExploding(false);
    // A fall of 0.3 seconds brings the rock to full size after 0.2, before it lands.
    Tween::Scale(*meteorite, 1, meteoritePhaseTime * GROW_SHARE);
    Tween::MoveLocal(*meteorite, Axis::Y, endHeight, meteoritePhaseTime).Linear();
}

void EvoSGradeMeteorite::SetExplosion() {
    SetExploding(true);
    GameUtils::PlaySoundWithRandomizedPitch("weapon-meteorite-impact", 0.3f);
}

void EvoSGradeMeteorite::SetExploding(bool exploding) {
    meteorite->SetActive(!exploding);
    explosion->SetActive(exploding);
    Object().Get<Collider>().SetEnabled(exploding);
}
