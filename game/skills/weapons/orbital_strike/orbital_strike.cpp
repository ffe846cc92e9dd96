#include "game/skills/weapons/orbital_strike/orbital_strike.h"

#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

REGISTER_COMPONENT(OrbitalStrike);

namespace {

constexpr float SCREEN_SCALE = 0.95f; // of the ground on which a strike without a target falls

} // namespace

void OrbitalStrike::InitProjectile() {
    if (IsPlaying()) StartRoutine(SetProjectilesInternal());
}

Routine OrbitalStrike::SetProjectilesInternal() {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    const Ref<SceneObject> beam = generator.GetOrbitalStrikeLaser(CurrentTarget(), SCREEN_SCALE, weapon->Type());
    co_await Seconds(OrbitalStrikeLaser::ARRIVE_DELAY);

    ProjectileController& area = generator.GetProjectile(weapon->Type());
    SetWeaponRange(area.Object());
    Register(area, beam->Position(), beam.Get());
}
