/*
 * Puts one weapon under test and turns its effect into numbers that a test can compare. Arm
 * silences every weapon, overwrites the chosen one's stat bases and lets only that one fire again.
 * PlaceDummy then supplies targets, HitsOn reads lost health as a count of hits, and ShotsOf and
 * AwaitShots expose the projectiles in flight.
 */
#include "tests/game/skills/weapon_test.h"

#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/enemies/enemy_group.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"

WeaponTest::WeaponTest() : RunTest({"dummies"}) {
    PlayerController::Instance().CheatIHealth();
}

WeaponController& WeaponTest::Arm(WeaponType type, const Stats& stats) {
    if (!Skills().GetWeapon(type)) Skills().CheatSkill(type, 1);
    Step();
    for (const auto& [owned, controller] : Skills().GetWeaponControllers()) {
        controller->ResetWeaponFiring();
        controller->StopFiring();
    }

    const Weapon::StatMap& all = Skills().GetWeapon(type)->Stats();
    // With the power factor at 0 and the main base at 1, lost health equals the number of hits.
    // The given stats are applied afterwards, so a DAMAGE entry among them replaces that 1.
    all.at(DAMAGE).GetModifier(ModifierType::POWER)->Set(ParameterType::FACTOR, 0);
    all.at(DAMAGE).GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, 1);
    for (const auto& [parameter, value] : stats)
        all.at(parameter).GetModifier(ModifierType::MAIN)->Set(ParameterType::BASE, value);
    // The changes restart every weapon that they have reached.
    EventManager::Call<Events::GameState::GameUpdate>();
    // Hence this second pass, after the update: the others are stopped again, and the armed one
    // starts its firing afresh.
    for (const auto& [owned, controller] : Skills().GetWeaponControllers()) {
        if (owned == type)
            controller->ResetWeaponFiring();
        else
            controller->StopFiring();
    }
    return *Skills().GetWeaponController(type);
}

EnemyController& WeaponTest::PlaceDummy(Vec3 position) {
    EnemyGroup::Send({.radius = 30, .referencePositionGetter = [] { return Vec3(0); }});
    // The newest enemy is taken to be the last in the list, so the group must have spawned it by
    // the time Send returns.
    EnemyController& dummy = *LevelController::Instance().GetEnemyList().back();
    dummy.Object().SetPosition(position);
    return dummy;
}

int WeaponTest::HitsOn(const EnemyController& dummy) {
    return Math::RoundToInt(dummy.MaxHealth() - dummy.GetCurrentHealth());
}

std::vector<SceneObject*> WeaponTest::ShotsOf(const WeaponController& weapon) {
    std::vector<SceneObject*> shots;
    for (const ProjectileGroupPtr& group : weapon.GetProjectileGroups()) shots.push_back(group->GetProjectile());
    return shots;
}

std::vector<SceneObject*> WeaponTest::AwaitShots(const WeaponController& weapon, size_t count) {
    // The count must match exactly: a weapon that goes from 2 groups to 4 between two checks never
    // satisfies a wait for 3.
    if (!RunUntil([&] { return weapon.GetProjectileGroups().size() == count; }, 10))
        throw std::runtime_error("the shots never came");
    return ShotsOf(weapon);
}
