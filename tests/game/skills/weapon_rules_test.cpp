/*
 * Pins down the timing, aim, reach and hit counts of single weapons. A test arms a weapon with
 * chosen stats, places dummies around the hero, waits for a number of shots in flight and lets
 * simulated time pass, then compares hits, positions or cooldown with values worked out from those
 * stats. Because waiting counts the shots still out, many tests use a low speed to keep early
 * shots alive or a huge cooldown to allow just one volley. Positions are relative to a hero at the
 * origin who faces negative z.
 */
#include "engine/app/time.h"
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "tests/game/skills/weapon_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Longer than any test runs, so a weapon with this cooldown fires a single volley.
constexpr float NEVER = 1000; // seconds

class WeaponRules : public WeaponTest {
protected:
    // Degrees clockwise from where the hero faces.
    static float Bearing(const SceneObject* shot) { return Math::DeltaAngle(180, Math::Yaw(shot->Forward())); }
    int Plays(std::string_view sound) { return host.audio.PlaysOf(std::string(sound)).count; }
};

TEST_F(WeaponRules, AKnifeVolleyWaitsAfterEveryThrowAndThenCoolsDown) {
    const WeaponController& knife = Arm(WeaponType::KNIFE, {{NUMBER, 3}, {INTERVAL, 0.2f}, {COOLDOWN, 1}, {SPEED, 1}});
    AwaitShots(knife, 1);
    const double start = Time::Now();
    AwaitShots(knife, 3);
    // Throws at 0, 0.2 and 0.4. The wait also follows the last one, so the cooldown starts at 0.6
    // and still reads 0 here.
    EXPECT_NEAR(Time::Now() - start, 0.4, 0.04);
    EXPECT_EQ(knife.GetTimeInCooldown(), 0);
    RunFor(0.7);
    // GetTimeInCooldown counts up: at 0.4 + 0.7 = 1.1 the cooldown that began at 0.6 is 0.5 old.
    // It ends at 1.6, with the fourth throw.
    EXPECT_NEAR(knife.GetTimeInCooldown(), 0.5, 0.05);
    AwaitShots(knife, 4);
    EXPECT_NEAR(Time::Now() - start, 1.6, 0.07);

    Skills().UpgradeTo(BoosterType::WEAPON_DAMAGE, 1);
    Step();
    // One knife is allowed, since the weapon may already throw again within the step.
    EXPECT_LE(ShotsOf(knife).size(), 1U) << "a stat change takes back the knives in flight";
}

TEST_F(WeaponRules, AKnifeFliesAtTheClosestTargetAndPaysItsAttackOutOfTheBudget) {
    for (const WeaponType type : {WeaponType::KNIFE, WeaponType::EVO_KNIFE}) {
        StartRun();
        const WeaponController& knife = Arm(type, {{NUMBER, 1}, {HEALTH, 20}, {COOLDOWN, NEVER}});
        // The dummy at 5 is closer than the one at 7 behind the hero, so the knife flies towards
        // positive z. Its budget of 20 lasts for two hits, at 5 and 9, and is gone before 13.
        const std::vector dummies{&PlaceDummy({0, 0, -7}), &PlaceDummy({0, 0, 5}), &PlaceDummy({0, 0, 9}),
                                  &PlaceDummy({0, 0, 13})};
        RunFor(3);
        std::vector<int> hits;
        for (const EnemyController* dummy : dummies) hits.push_back(HitsOn(*dummy));
        EXPECT_THAT(hits, ElementsAre(0, 1, 1, 0));
        EXPECT_EQ(knife.GetWeapon().TotalDamageDelivered(), 2);
        EXPECT_TRUE(ShotsOf(knife).empty());
    }
}

TEST_F(WeaponRules, OnlyTheRevolverLocksOnAndOnlyWithinItsCone) {
    const Stats oneShot{{NUMBER, 1}, {COOLDOWN, NEVER}, {HEALTH, 1}, {SIZE, 1}, {SPEED, 30}};
    // About 10 degrees off the hero's facing and 18 away, while the other dummy is only 6.4 away
    // but almost 39 degrees off. A choice by distance alone would hit the wrong one.
    const EnemyController& inCone = PlaceDummy({-3.2f, 0, -18});
    const EnemyController& closer = PlaceDummy({4, 0, -5});
    Arm(WeaponType::REVOLVER, oneShot);
    RunFor(2);
    EXPECT_EQ(HitsOn(inCone), 1);
    EXPECT_EQ(HitsOn(closer), 0);
    // The evolved revolver fires straight ahead although the same dummy still stands in the cone.
    EXPECT_NEAR(Bearing(AwaitShots(Arm(WeaponType::EVO_REVOLVER, oneShot), 1)[0]), 0, 0.1);
}

TEST_F(WeaponRules, AReloadEndsWithItsSecondSoundShortlyBeforeTheNextShot) {
    const WeaponController& gun = Arm(WeaponType::REVOLVER, {{NUMBER, 1}, {INTERVAL, 0.1f}, {COOLDOWN, 1}, {SPEED, 1}});
    ASSERT_TRUE(RunUntil([&] { return Plays("weapon-revolver-reload-end") == 1; }, 2));
    // The second sound comes 0.6 into a cooldown of 1, which leaves 0.4 before the next shot.
    EXPECT_NEAR(gun.GetTimeInCooldown(), 0.6, 0.04);
    AwaitShots(gun, 2);
    EXPECT_NEAR(gun.GetTimeInCooldown(), 1, 0.05);
}

TEST_F(WeaponRules, PelletsFanOutEvenlyAndExpire) {
    const auto bearings = [&](WeaponType type, int number) {
        const auto& gun = Arm(type, {{NUMBER, number}, {RANGE, 30}, {DURATION, 0.5f}, {SPEED, 1}, {COOLDOWN, NEVER}});
        std::vector<float> result;
        for (const SceneObject* shot : AwaitShots(gun, number)) result.push_back(std::round(Bearing(shot)));
        // Just past the duration of 0.5, so the pellets must have expired by time; at speed 1 they
        // have hardly moved.
        RunFor(0.55);
        EXPECT_TRUE(ShotsOf(gun).empty());
        return result;
    };
    // The range is the whole angle of the fan: 30 degrees over three gaps puts four pellets 10
    // apart, from -15 to 15. A single pellet has no gap to divide by and goes straight, and the
    // evolved gun does not fan at all.
    EXPECT_THAT(bearings(WeaponType::SHOTGUN, 4), ElementsAre(-15, -5, 5, 15));
    EXPECT_THAT(bearings(WeaponType::SHOTGUN, 1), ElementsAre(0));
    EXPECT_THAT(bearings(WeaponType::EVO_SHOTGUN, 2), ElementsAre(0, 0));
}

TEST_F(WeaponRules, AnEvolvedRocketBlastsOnceForEachHundredOfBudgetAndAPlainOneDoesNotInheritItsRadius) {
    const EnemyController& target = PlaceDummy({0, 0, 12});
    const auto fire = [&](WeaponType type, float budget) {
        const int before = HitsOn(target);
        const WeaponController& launcher = Arm(type, {{NUMBER, 1}, {HEALTH, budget}, {COOLDOWN, NEVER}, {SPEED, 20}});
        AwaitShots(launcher, 1);
        // Placed once the rocket is in flight, so it cannot affect the aim. It stands 7.5 to the
        // side, where only a wide blast reaches it, and is recycled before the next shot.
        const EnemyController& bystander = PlaceDummy({7.5f, 0, 12});
        RunFor(2);
        EXPECT_TRUE(ShotsOf(launcher).empty());
        const std::pair hits(HitsOn(target) - before, HitsOn(bystander));
        LevelPool::Instance().Recycle(bystander.Object());
        return hits;
    };
    EXPECT_EQ(fire(WeaponType::EVO_ROCKET, 100), std::pair(1, 1));
    // A started hundred counts as a whole one: 250 gives blasts for 100, 100 and the last 50.
    EXPECT_EQ(fire(WeaponType::EVO_ROCKET, 250), std::pair(3, 3));
    // The plain rocket must come after the evolved ones, or there would be no larger radius to
    // inherit.
    EXPECT_EQ(fire(WeaponType::ROCKET, 10), std::pair(1, 0));
}

TEST_F(WeaponRules, ABoomerangTurnsAtItsRangeAndHitsOnBothWays) {
    const EnemyController& ahead = PlaceDummy({0, 0, 4});
    const EnemyController& behind = PlaceDummy({0, 0, -9});
    const auto& thrower =
        Arm(WeaponType::BOOMERANG, {{NUMBER, 1}, {RANGE, 10}, {SPEED, 20}, {SIZE, 1}, {COOLDOWN, NEVER}});
    const SceneObject& boomerang = *AwaitShots(thrower, 1)[0];
    RunFor(1);
    // After one second it is at the turning point, its range of 10. It passes the dummy at 4 on
    // the way out and again on the way back, then flies on behind the hero and hits the one at -9
    // once.
    EXPECT_NEAR(boomerang.Position().z, 10, 0.1);
    AwaitShots(thrower, 0);
    EXPECT_EQ(HitsOn(ahead), 2);
    EXPECT_EQ(HitsOn(behind), 1);
}

TEST_F(WeaponRules, EvolvedBoomerangsLoopUpAndDownAndStayWithAMovingHero) {
    const WeaponController& thrower = Arm(WeaponType::EVO_BOOMERANG, {{DURATION, 2}});
    const std::vector<SceneObject*> pair = AwaitShots(thrower, 2);
    RunFor(0.5);
    // The two fly opposite each other. With a duration of 2, half a second is a quarter of the
    // loop and 1.5 seconds three quarters, so by then the first has swapped sides.
    EXPECT_NEAR(pair[0]->Position().z, -16, 0.5);
    EXPECT_NEAR(pair[1]->Position().z, 16, 0.5);
    RunFor(1);
    EXPECT_NEAR(pair[0]->Position().z, 16, 0.5);

    SceneObject& hero = PlayerController::Instance().Object();
    beforeFrame = [&] { hero.SetPosition(hero.Position() + Vec3(0.15f, 0, 0.15f)); };
    RunFor(10);
    // The same two objects must still be out, so neither was lost nor replaced while the hero
    // walked away.
    EXPECT_EQ(ShotsOf(thrower), pair);
}

TEST_F(WeaponRules, DisksHitOncePerPassCutDownShotsAndRest) {
    const EnemyController& dummy = PlaceDummy({0, 0, 4});
    const auto& disks = Arm(WeaponType::ROTATING_DISK,
                            {{NUMBER, 2}, {RANGE, 4}, {SIZE, 1}, {SPEED, 1.0f / 3}, {DURATION, 4}, {COOLDOWN, 2}});
    EXPECT_THAT(AwaitShots(disks, 2)[0]->Position().x, FloatNear(4, 0.1f));
    RunFor(0.1);
    // The enemy shot is put right on a disk; the handle turns false once the shot has been taken
    // out of use.
    const ObjectUse shot(ProjectileGenerator::Instance()
                             .GetEnemyProjectile(EnemyType::ENEMY_WORM_1, Math::Flat(ShotsOf(disks)[0]->Position()))
                             .Object());
    RunFor(0.1);
    EXPECT_FALSE(shot);
    RunFor(4.2);
    EXPECT_EQ(HitsOn(dummy), 4) << "two disks, two turns";
    // Some 4.4 seconds after they appeared both disks are still out, and 0.2 later they are gone,
    // so the time out is a little longer than the duration of 4.
    EXPECT_EQ(ShotsOf(disks).size(), 2U);
    RunFor(0.2);
    EXPECT_TRUE(ShotsOf(disks).empty());
}

TEST_F(WeaponRules, TheEvolvedCircleBreathes) {
    const SceneObject& disk =
        *AwaitShots(Arm(WeaponType::EVO_ROTATING_DISK, {{NUMBER, 1}, {RANGE, 4}, {DURATION, 5}}), 1)[0];
    RunFor(0.8);
    // The radius swells from 4 to 6.5 in 0.8 seconds and is back at 4 after 1.6.
    EXPECT_NEAR(glm::length(Math::Flat(disk.Position())), 6.5, 0.15);
    RunFor(0.8);
    EXPECT_NEAR(glm::length(Math::Flat(disk.Position())), 4, 0.15);
}

TEST_F(WeaponRules, AFieldHitsEveryCooldownAndTheEvolvedOneSlowsThoseInside) {
    const Stats field{{RANGE, 4}, {COOLDOWN, 0.5f}};
    EnemyController& inside = PlaceDummy({3, 0, 0});
    const EnemyController& outside = PlaceDummy({-6, 0, 0});
    AwaitShots(Arm(WeaponType::FORCEFIELD, field), 1);
    RunFor(2.25);
    // Hits fall at 0, 0.5, 1, 1.5 and 2 seconds. Stopping at 2.25, midway between two hits, keeps
    // frame rounding from changing the count.
    EXPECT_EQ(HitsOn(inside), 5);
    EXPECT_EQ(HitsOn(outside), 0);
    EXPECT_EQ(inside.Speed(), inside.SpeedBase());

    WeaponController& evolved = Arm(WeaponType::EVO_FORCEFIELD, field);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(inside.Speed(), inside.SpeedBase() * 0.6f);
    inside.Object().SetPosition({8, 0, 0});
    RunFor(0.2);
    EXPECT_EQ(inside.Speed(), inside.SpeedBase());

    // A field that is taken away hears no one leave it.
    const EnemyController& caught = PlaceDummy({0, 0, 3});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(caught.Speed(), caught.SpeedBase() * 0.6f);
    evolved.ResetWeaponFiring();
    evolved.StopFiring();
    // Read without another step, so stopping the field must itself lift the slowdown.
    EXPECT_EQ(caught.Speed(), caught.SpeedBase());
}

TEST_F(WeaponRules, ASwingHitsItsSectorOnce) {
    // A range of 120 degrees reaches 60 to each side of the facing: 50 is inside and 70 outside.
    // The third dummy is straight ahead, but at 7 it lies beyond the size of 5.
    const EnemyController& ahead = PlaceDummy(Math::Heading(180 + 50) * 4.0f);
    const EnemyController& beside = PlaceDummy(Math::Heading(180 - 70) * 4.0f);
    const EnemyController& beyond = PlaceDummy({0, 0, -7});
    const auto& sword = Arm(WeaponType::LIGHT_SWORD, {{RANGE, 120}, {SIZE, 5}, {SPEED, 1}, {COOLDOWN, NEVER}});
    AwaitShots(sword, 1);
    const double start = Time::Now();
    AwaitShots(sword, 0);
    EXPECT_NEAR(Time::Now() - start, 1.0 / 3, 0.04);
    RunFor(1);
    EXPECT_THAT((std::vector{HitsOn(ahead), HitsOn(beside), HitsOn(beyond)}), ElementsAre(1, 0, 0));
}

// The hero's swing plays for the sword in his hand, and its clip must leave the slashes to the sword's routine.
TEST_F(WeaponRules, AMainSwordSlashesOnceASwing) {
    EquipmentManager& gear = EquipmentManager::Instance();
    gear.Equip(gear.AddEquipment(EquipmentType::LIGHT_SWORD, EquipmentQuality::NORMAL));
    StartRun();
    ASSERT_EQ(Skills().GetMainWeapon(), WeaponType::LIGHT_SWORD);
    Arm(WeaponType::LIGHT_SWORD, {{COOLDOWN, 1}});
    std::vector<double> slashes;
    beforeFrame = [&] {
        // Records at most one slash a frame. Two sounds in the same frame are therefore noted on
        // successive frames, and the tiny gap between them fails the check below.
        if (Plays("weapon-light-sword") > std::ssize(slashes)) slashes.push_back(Time::Now());
    };
    RunFor(5);
    ASSERT_GE(slashes.size(), 3U);
    for (size_t i = 1; i < slashes.size(); ++i) EXPECT_GT(slashes[i] - slashes[i - 1], 1) << "slash " << i;
}

TEST_F(WeaponRules, TargetsAreTheLivingOnTheScreenAndNoneIsDrawnTwice) {
    // A knife that throws nothing keeps the dummies untouched. Of the three, one is far off the
    // screen and one is dead, which leaves a single target.
    Arm(WeaponType::KNIFE, {{NUMBER, 0}});
    SceneObject& visible = PlaceDummy({0, 0, 6}).Object();
    PlaceDummy({60, 0, 0});
    PlaceDummy({0, 0, 3}).Hit(EnemyController::KILL, 0, Vec3(0), false);
    EXPECT_THAT(ProjectileGenerator::GetTargetsInScreen(), ElementsAre(&visible));
    EXPECT_EQ(ProjectileGenerator::GetRandomTargetInCircularArea(3, 6, Vec3(0)), nullptr);

    const std::vector<ObjectUse> slots = ProjectileGenerator::GetDifferentRandomTargets(3);
    ASSERT_EQ(slots.size(), 3U);
    EXPECT_EQ(slots[0].Get(), &visible);
    // Slots without a target of their own stay empty instead of repeating the first.
    EXPECT_FALSE(slots[1] || slots[2]);

    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 offset =
            ProjectileGenerator::GetRandomPositionInScreen(0.8f, {500, 1, 500}, 2, 2) - Vec3(500, 0, 500);
        // The smaller of the two offsets is tested, so both axes must keep the distance of 2, less
        // a rounding margin. The far centre shows that the position follows the point passed in
        // and not the origin.
        EXPECT_GE(std::min(std::abs(offset.x), std::abs(offset.z)), 1.99f);
        EXPECT_LT(glm::length(offset), 40);
    }
}

} // namespace
