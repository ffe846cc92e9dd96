#include "game/skills/weapons/orbital_strike/orbital_strike.h"

#include "game/data/utils/v_game.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

REGISTER_COMPONENT(OrbitalStrike);

namespace {

constexpr float BOSS_SCATTER = 2;     // units
constexpr float SCREEN_SCALE = 0.95f; // of the ground on which a strike without a target falls

} // namespace

void OrbitalStrike::InitProjectile() {
    if (IsPlaying()) StartRoutine(SetProjectilesInternal());
}

Routine OrbitalStrike::SetProjectilesInternal() {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    const Ref<SceneObject> beam = OrbitalStrikeLaser::Spawn(weapon->Type(), GetStrikePosition(), generator.Object());
    co_await Seconds(OrbitalStrikeLaser::ARRIVE_DELAY);

    ProjectileController& area = generator.GetProjectile(weapon->Type());
    SetWeaponRange(area.Object());
    Register(area, beam->Position(), beam.Get());
}

Vec3 OrbitalStrike::GetStrikePosition() const {
    const SceneObject* boss = ProjectileGenerator::Instance().GetBoss();
    if (boss && StoryManager::Instance().IsBossActive())
        return boss->Position() + VGame::GetRandomPointInDisc(BOSS_SCATTER);
    if (CurrentTarget()) return CurrentTarget()->Position();
    return ProjectileGenerator::GetRandomPositionInScreen(SCREEN_SCALE, target->Position());
}
