/*
 * Throws grenades in a timed cycle, each paired with a fire that waits hidden at the landing
 * point. FireCycle picks the points and passes them on one at a time through currentProjectilePos.
 * InitProjectile then registers fire and grenade together, and InitGrenade animates the flight,
 * whose last tween hides the grenade and lights the fire.
 */
#include "game/skills/weapons/solar_grenade/solar_grenade.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/game_utils.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/solar_grenade/solar_grenade_fire.h"

REGISTER_COMPONENT(SolarGrenade);

namespace {

constexpr float GROW_TIME = 0.2f;    // seconds
constexpr float GRENADE_SPIN = 0.2f; // seconds for half a turn

} // namespace

void SolarGrenade::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("grenadeTime", grenadeTime);
}

Routine SolarGrenade::FireCycle() {
    // The random angle turns the whole circle, so successive volleys do not land on the same
    // spots.
    const std::vector<Vec3> points = SetProjectilePosition(float(VRandom::Range(0, 360)), weapon->Range());
    for (const Vec3& point : points) {
        currentProjectilePos = point;
        Fire();
        GameUtils::PlaySoundWithRandomizedPitch("weapon-solar-grenade-throw", 0.3f);
        if (weapon->Interval() != 0) co_await Seconds(weapon->Interval());
    }
    // The rest begins after the last throw and its interval. With NUMBER 3, INTERVAL 0.2, DURATION
    // 2 and COOLDOWN 3, a cycle lasts 3 * 0.2 + 5 = 5.6 seconds.
    co_await Seconds(weapon->Duration() + weapon->Cooldown());
}

void SolarGrenade::InitProjectile() {
    ProjectileGenerator& generator = ProjectileGenerator::Instance();
    auto& fire = generator.GetProjectile(weapon->Type()).Object().Get<SolarGrenadeFire>();
    SetProjectileRange(fire.Object());
    fire.Object().SetActive(false);

    SceneObject& grenade = generator.GetGrenade(weapon->Type());
    // InitGrenade reads the landing point from the fire's position, so the fire has to be
    // registered at its place first.
    Register(fire, currentProjectilePos, &grenade);
    InitGrenade(grenade, fire);
}

// The flight belongs to the grenade's object, so a grenade that is recycled on its way never lands.
void SolarGrenade::InitGrenade(SceneObject& grenade, SolarGrenadeFire& fire) const {
    ChangeScaleAnim(0, 1, grenade, GROW_TIME, true);

    const Vec3 landing = fire.Object().Position();
    Tween::Move(grenade, Axis::X, landing.x, grenadeTime).Linear();
    Tween::Move(grenade, Axis::Z, landing.z, grenadeTime).Linear();
    // X and Z move evenly while Y eases in backwards: when the landing is lower than the start,
    // the grenade first rises a little and then drops, which makes the arc.
    Tween::Move(grenade, Axis::Y, landing.y, grenadeTime)
        .Ease(Ease::IN_BACK)
        .OnComplete([&grenade, lava = Ref(fire), lifespan = weapon->Duration()] {
            // GetGrenade starts a new spin at every throw, so the old one is ended here and does
            // not run on in a hidden grenade.
            Tween::KillAll(grenade.Child("Rotary"));
            grenade.SetActive(false);
            lava->Init(lifespan);
        });
}

// ProjectileGenerator hands out the solar grenades; their set-up lives here, with their owner.
SceneObject& ProjectileGenerator::GetGrenade(WeaponType type) {
    LevelPool& pool = LevelPool::Instance();
    SceneObject& grenade = type == WeaponType::EVO_SOLAR_GRENADE ? pool.GetEvoSolarGrenadeProjectile(&Object())
                                                                 : pool.GetSolarGrenadeProjectile(&Object());
    SetRotation(grenade.Child("Rotary"), GRENADE_SPIN, Math::UP);
    return Placed(grenade, solarGrenadeSpawnPos->Position());
}
