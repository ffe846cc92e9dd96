/*
 * Runs a sword weapon whose swing is an animation and whose hits come from a separate slash
 * projectile. Firing raises the sword and then repeats FireCycle, which triggers the swing, waits
 * out the wind-up and fires. InitProjectile first turns the weapon to the start of the sector and
 * then has ProjectileGenerator register a slash with it. The slash reads the weapon's yaw and
 * GetRotationDuration, so the sword's own rotation is shared state between the two.
 */
#include "game/skills/weapons/light_sword/light_sword.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "game/run/hero/player_animation_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(LightSword);

namespace {

constexpr float TOTAL_ANIMATION_DURATION = 0.46666667f; // seconds
constexpr float WIND_UP_TIME = 0.15f;                   // seconds

} // namespace

void LightSword::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("swingWeight", swingWeight);
}

void LightSword::Init(std::shared_ptr<Weapon> served) {
    WeaponController::Init(std::move(served));
    PlayerAnimationEvents::Instance().SetHandState(PlayerAnimationEvents::IkState::LIGHT_SWORD);
    LevelController::Instance().ActiveSword(weapon->Type(), true);
    RaiseSword();
}

// The swing always plays at its own speed, however short the cooldown.
void LightSword::RaiseSword() const {
    PlayerAnimationEvents::Instance().SetHandAnimationInFiring(
        TOTAL_ANIMATION_DURATION, "SwordSpeed", std::max(weapon->Cooldown(), TOTAL_ANIMATION_DURATION),
        PlayerAnimationEvents::SWORD_LAYER, Vec3(0), swingWeight);
}

void LightSword::ResetWeaponFiring() {
    PlayerAnimationEvents::Instance().SetAnimatorTrigger("ResetSword");
    WeaponController::ResetWeaponFiring();
}

// A slash lives for its sweep and one frame, whatever DURATION is.
void LightSword::Update() {
    // The weapon's DURATION is subtracted here to cancel it out of the lifetime, which leaves the
    // sweep plus one frame.
    CheckProjectileLifeTimes(Time::Delta(), GetRotationDuration() - weapon->Duration() + Time::Delta());
    WeaponController::Update();
}

Routine LightSword::Firing() {
    co_await Seconds(startFiringDelay);
    RaiseSword();
    // The raised pose gets a frame before the first swing is triggered.
    co_await NextFrame();
    co_await FireCycles();
}

Routine LightSword::FireCycle() {
    PlayerAnimationEvents::Instance().SetAnimatorTrigger("Sword");
    co_await Seconds(WIND_UP_TIME);
    Fire();
    // The sweep is waited out before the cooldown starts, so the two add up. With RANGE 120 and
    // SPEED 1 it takes 120 / 360, about 0.33 seconds.
    co_await Seconds(GetRotationDuration());
    if (IsPlaying()) co_await CoolDown(weapon->Cooldown());
}

void LightSword::InitProjectile() {
    // The angle has to be set first, because the slash's particles take their start rotation from
    // this object's yaw.
    SetAngle();
    ProjectileGenerator::Instance().GetSwordProjectile(*this);
}

void LightSword::SetAngle() {
    const Vec3 hero = PlayerController::Instance().GetRotatingPart().EulerAngles();
    // The half turn is there because the hero faces against his forward axis. With RANGE 120 the
    // offset is 60 - 180 = -120 degrees, which is 60 degrees to one side of where he looks.
    Object().SetEulerAngles(hero + Math::UP * (weapon->Range() / 2 - 180));
}

// ProjectileGenerator hands out the sword's slashes; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetSwordProjectile(WeaponController& weaponController) {
    ProjectileController& slash = GetProjectile(weaponController.GetWeapon().Type(), &weaponController.Object());
    weaponController.Register(slash, GetProjectileSpawnPos());
    PlaySound("weapon-light-sword");
    return slash;
}
