#pragma once

#include "game/enemies/enemy_controller.h"
#include "game/skills/skill_manager.h"
#include "tests/support/run_test.h"

// A quiet run with an unhurt hero at the origin, who faces -z, and dummies to shoot at. A dummy's attack is 10.
class WeaponTest : public RunTest {
protected:
    using enum WeaponParameter;
    using Stats = std::map<WeaponParameter, float>;

    WeaponTest();

    static SkillManager& Skills() { return SkillManager::Instance(); }
    // Silences all other weapons, and grants this one with these stats in place of its table's. A hit deals 1.
    WeaponController& Arm(WeaponType type, const Stats& stats = {});
    EnemyController& PlaceDummy(Vec3 position);
    // The health that it has lost.
    static int HitsOn(const EnemyController& dummy);
    static std::vector<SceneObject*> ShotsOf(const WeaponController& weapon);
    // Runs until the weapon has that many shots out.
    std::vector<SceneObject*> AwaitShots(const WeaponController& weapon, size_t count);
};
