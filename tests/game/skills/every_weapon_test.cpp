/*
 * Runs one long scenario once per weapon type: fight, change stats, pause, leave the run, then
 * fight again in a second run. Progress is read as growth of the weapon's delivered damage, while
 * a scene-wide scan for pooled weapon objects shows whether leaving the run has returned them. The
 * order matters, since the second fight draws on what the first one gave back.
 */
#include "engine/assets/data_node.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/skill_levels.h"
#include "tests/game/skills/weapon_test.h"

namespace {

class EveryWeapon : public WeaponTest, public testing::WithParamInterface<WeaponType> {
protected:
    void PlaceCrowd() {
        // Four rings of 18 dummies, 72 in all, so that short and long reaches both find a target
        // in any direction.
        for (const float radius : {2.5f, 4.5f, 7.0f, 10.0f}) {
            for (int yaw = 0; yaw < 360; yaw += 20) PlaceDummy(Math::Heading(float(yaw)) * radius);
        }
    }

    // The ids of the objects made from the weapons' templates that are out of their pool, anywhere in the scene.
    static std::vector<std::string> WeaponObjectsInUse() {
        std::vector<std::string> ids;
        for (const SceneObject* root : Scene::Current().Roots()) {
            for (const ReusableObject* each : root->FindAllInChildren<ReusableObject>()) {
                const Template* source = each->GetTemplate();
                const auto& file = source ? source->Definition().place.file : nullptr;
                if (!each->IsIdle() && file && file->find("templates/weapons/") != std::string::npos)
                    ids.push_back(each->Id());
            }
        }
        return ids;
    }

    bool DealsDamage(const Weapon& weapon) {
        // Compares with the total at the call, so damage from earlier phases cannot satisfy a
        // later one.
        const float before = weapon.TotalDamageDelivered();
        return RunUntil([&] { return weapon.TotalDamageDelivered() > before; }, 15);
    }
};

TEST_P(EveryWeapon, FightsThroughAStatChangeAndAPauseAndLeavesNothingBehind) {
    const Weapon& weapon = Arm(GetParam()).GetWeapon();
    EXPECT_GT(weapon.Health(), 0);
    PlaceCrowd();
    EXPECT_TRUE(DealsDamage(weapon));

    Skills().UpgradeTo(GetParam(), GetMaxLevel(GetParam()));
    Skills().UpgradeTo(BoosterType::WEAPON_DAMAGE, 1);
    Step(2);
    EXPECT_TRUE(DealsDamage(weapon)) << "after a stat change";

    TimescaleManager::Instance().Pause();
    // The total is read one step after pausing, which keeps damage landing in that step out of the
    // comparison.
    Step();
    const float atPause = weapon.TotalDamageDelivered();
    RunFor(2);
    EXPECT_EQ(weapon.TotalDamageDelivered(), atPause);
    TimescaleManager::Instance().Resume();
    RunFor(6);
    EXPECT_TRUE(DealsDamage(weapon)) << "after a pause";
    // Shows that the scan does find this weapon, without which the empty result after the run
    // would prove nothing.
    EXPECT_THAT(WeaponObjectsInUse(), testing::Contains(Skills().GetWeaponController(GetParam())->Id()));

    GoTo(AppState::UI);
    RunFor(2);
    EXPECT_THAT(WeaponObjectsInUse(), testing::IsEmpty());
    EXPECT_EQ(ProjectileGenerator::Instance().Object().ChildCount(), 0);
    EXPECT_THAT(PlayerController::Instance().Object().FindAllInChildren<ReusableObject>(), testing::IsEmpty());

    StartRun();
    const Weapon& again = Arm(GetParam()).GetWeapon();
    PlayerController::Instance().CheatIHealth();
    PlaceCrowd();
    EXPECT_TRUE(DealsDamage(again)) << "from the pool, in the next run";
}

INSTANTIATE_TEST_SUITE_P(, EveryWeapon, testing::ValuesIn(EnumValues<WeaponType>()),
                         [](const auto& info) { return EnumName(info.param); });

} // namespace
