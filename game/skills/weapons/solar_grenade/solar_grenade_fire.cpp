#include "game/skills/weapons/solar_grenade/solar_grenade_fire.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "game/data/utils/game_utils.h"
#include "game/skills/weapons/weapon_controller.h"

REGISTER_COMPONENT(SolarGrenadeFire);

namespace {

constexpr float SCALE_TIME = 0.2f; // seconds in which it flares up, and dies down

} // namespace

void SolarGrenadeFire::Describe(Fields& fields) {
    AreaProjectile::Describe(fields);
    fields.Bind("fire", fire);
}

void SolarGrenadeFire::Init(float lifespan) {
    Object().SetActive(true);
    StartRoutine(Animate(lifespan));
}

Routine SolarGrenadeFire::Animate(float lifespan) {
    Tween::KillAll(*fire);
    fire->SetLocalScale(0);
    Tween::Scale(*fire, 1, SCALE_TIME).Ease(Ease::OUT_QUAD);
    GameUtils::PlaySoundWithRandomizedPitch("weapon-solar-grenade-break", 0.3f);
    GameUtils::PlaySoundWithRandomizedPitch("weapon-solar-grenade-impact", 0.3f);
    co_await Seconds(lifespan - 2 * SCALE_TIME);
    // By the time it has died down, it may have been taken back and thrown again as one of another group.
    Tween::Scale(*fire, 0, SCALE_TIME).Ease(Ease::OUT_QUAD).OnComplete([this, group = projectileGroup] {
        weaponController->RecycleProjectileGroups(group);
    });
}
