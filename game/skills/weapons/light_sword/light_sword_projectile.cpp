/*
 * Sets up one slash, draws it and decides whom it hits. SetValues places it flat at the start
 * position, copies the rotation of the hero's turning part, sizes the collider and starts a pooled
 * particle effect timed by the sword that fired it. The collider is a full sphere, so
 * OnTriggerEnter narrows it to the sector before the base class sees a contact. The object that
 * fires it must carry a LightSword.
 */
#include "game/skills/weapons/light_sword/light_sword_projectile.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/skills/weapon.h"

REGISTER_COMPONENT(LightSwordProjectile);

namespace {

constexpr float EFFECT_HEIGHT = 0.1f;
constexpr float EFFECT_HALF_ARC = 45; // degrees

} // namespace

void LightSwordProjectile::Describe(Fields& fields) {
    ContactProjectile::Describe(fields);
    fields.Required("effect", effect);
}

void LightSwordProjectile::SetValues(WeaponController& firedBy, ProjectileGroupPtr group, Vec3 startPosition) {
    ContactProjectile::SetValues(firedBy, std::move(group), Math::Flat(startPosition));
    // The sector test below measures from this rotation, so the sector stays where the hero faced
    // when the slash was set up.
    Object().SetRotation(PlayerController::Instance().GetRotatingPart().Rotation());
    SetSwordSize();
    SetParticle(firedBy.Object().Get<LightSword>());
}

void LightSwordProjectile::SetSwordSize() const {
    Object().Get<SphereCollider>().radius = weapon->Size();
}

void LightSwordProjectile::SetParticle(const LightSword& sword) const {
    const Vec3 position = Object().Position() + Math::UP * EFFECT_HEIGHT;
    SceneObject& slash =
        VfxManager::Instance().AddSwordSlash(Format(effect, weapon->Level()), position, &sword.Object());
    // SIZE is a radius and the scale a diameter: SIZE 3 gives a collider of radius 3 and an effect
    // scaled to 6.
    slash.SetLocalScale(2 * weapon->Size());
    auto& particles = slash.Get<ParticleSystem>();
    // With the hero at yaw 0 and RANGE 90, the sword stands at 45 - 180 = -135 degrees and the
    // particles start at -180.
    particles.SetStartRotation(sword.Object().EulerAngles().y - EFFECT_HALF_ARC);
    particles.SetStartLifetime(sword.GetRotationDuration());
    particles.Play();
}

// Like the hero, the slash faces against its forward axis.
void LightSwordProjectile::OnTriggerEnter(Collider& other) {
    // The second vector runs from the other object to the slash, so something straight ahead gives
    // an angle of 0. With RANGE 120, a target 50 degrees off passes and one 60 degrees off does
    // not.
    const float angle = Math::Angle(Object().Forward(), Object().Position() - other.Object().Position());
    if (angle < weapon->Range() / 2) ContactProjectile::OnTriggerEnter(other);
}

void LightSwordProjectile::OnEnemyEnter(EnemyController& enemy, const Collider& collider) {
    ShowHitEffect(collider, Object().Position().y);
    // The false keeps the slash from being recycled by a hit, so one sweep can strike several
    // enemies.
    HitEnemy(enemy, false);
}
