#include "game/skills/weapons/knife/knife.h"

#include "game/run/hero/player_animation_events.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"

REGISTER_COMPONENT(Knife);

void Knife::Init(std::shared_ptr<Weapon> served) {
    WeaponController::Init(std::move(served));
    PlayerAnimationEvents::Instance().SetHandState(PlayerAnimationEvents::IkState::KNIFE);
}

// A volley that the hero's death cuts short is dropped with its cooldown, so that he throws at once when revived.
Routine Knife::FireCycle() {
    for (int i = 0; i < weapon->Number(); ++i) {
        Fire();
        if (!IsPlaying()) co_return;
        co_await Seconds(weapon->Interval());
    }
    if (IsPlaying()) co_await CoolDown(weapon->Cooldown());
}

void Knife::InitProjectile() {
    ProjectileGenerator::Instance().GetKnifeProjectile(*this);
}

// ProjectileGenerator hands out the knives; their set-up lives here, with their owner.
ProjectileController& ProjectileGenerator::GetKnifeProjectile(WeaponController& weaponController) {
    ProjectileController& knife = Launch(weaponController, GetProjectileSpawnPos());
    Aim(knife, GetClosestTarget(*player));
    PlaySound("weapon-knife");
    return knife;
}
