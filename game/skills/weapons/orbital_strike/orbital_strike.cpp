#include "game/skills/weapons/orbital_strike/orbital_strike.h"

#include "game/data/utils/v_game.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/orbital_strike/orbital_strike_laser.h"

REGISTER_COMPONENT(OrbitalStrike);

namespace {

constexpr float SCREEN_SCALE = 0.95f; // of the ground on which a strike without a target falls
constexpr float BOSS_SCATTER = 2;     // units by which a beam strays from a boss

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

// ProjectileGenerator hands out the orbital strike's beams; their set-up lives here, with their owner.
SceneObject& ProjectileGenerator::GetOrbitalStrikeLaser(const SceneObject* target, float screenScale, WeaponType type) {
    const auto strikeAt = [&](Vec3 position) -> SceneObject& {
        return GetEvoOrbitalStrikeLaser(position, type, Object());
    };
    if (boss && StoryManager::Instance().IsBossActive())
        return strikeAt(boss.Get()->Position() + VGame::GetRandomPointInDisc(BOSS_SCATTER));
    return strikeAt(target ? target->Position() : GetRandomPositionInScreen(screenScale, player->Position()));
}
