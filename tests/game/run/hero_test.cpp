/*
 * Tests the hero: walking, hits, armour, poison, health, death, revival and the speed of his
 * firing clip. He is acted on as in a run, through the stick, enemies, hits and events, and then
 * his position, wounds or animator state are read. Several tests change a stat or start a new run
 * first, because the expected damage or health depends on it.
 */
#include "engine/animation/animator.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/data/run/game_config.h"
#include "game/data/stats/stat_manager.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_group.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_animation_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/enemy_manager.h"
#include "game/run/level/level_controller.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapons/weapon_controller.h"
#include "tests/support/run_test.h"

namespace {

class HeroTest : public RunTest {
protected:
    static PlayerController& Hero() { return PlayerController::Instance(); }
    static Animator& HeroAnimator() { return Hero().Object().GetInChildren<Animator>(); }
    static float Wounds() { return Hero().MaxHealth() - Hero().Health(); }

    // Sets the booster's percentage and does not add to it: 25 makes the stat 1.25 times its base,
    // -50 halves it, and 0 takes the boost away.
    static void Boost(PlayerParameter parameter, float percent) {
        StatManager::Get(parameter, ModifierType::BOOSTER)->Set(ParameterType::FACTOR, percent);
    }

    // Takes the enemy from the back of the list, so it relies on the one just sent being the last.
    static EnemyController& SpawnSlime(float distance) {
        EnemyGroup::Send({.radius = distance, .referencePositionGetter = [] { return Hero().Position(); }});
        return *LevelController::Instance().GetEnemyList().back();
    }

    // Keeps the hero from shooting an enemy that has to reach him alive.
    static void HoldFire() { SkillManager::Instance().GetMainWeaponController()->StopFiring(); }
};

TEST_F(HeroTest, WalksAsFastAsTheStickSaysAndFacesHisWay) {
    host.input.ReportStick(Stick::LEFT, {1, 0});
    // Time to get up to speed, left out of the measured second that follows.
    RunFor(0.5);
    const float from = Hero().Position().x;
    RunFor(1);
    EXPECT_NEAR(Hero().Position().x - from, Hero().Speed(), 0.25);
    EXPECT_EQ(HeroAnimator().CurrentState(), "Running");

    host.input.ReportStick(Stick::LEFT, {0, 0});
    RunFor(0.5);
    EXPECT_FALSE(Hero().IsMoving());
    // He walked toward positive x, so the forward axis of the rotating part points opposite to his
    // way. He also keeps facing that way once the stick is released.
    EXPECT_NEAR(Hero().GetRotatingPart().Forward().x, -1, 0.001);
}

TEST_F(HeroTest, AHitIsScaledButNeverFreeAndPushesHimAway) {
    Boost(PlayerParameter::DAMAGE_RECEIVED, -50);
    Hero().Hit(40, 4, {-1, 0, 0});
    // Half of 40, as the received damage is cut by 50 percent.
    EXPECT_FLOAT_EQ(Wounds(), 20);
    RunFor(0.3);
    // He ends 4 units from the point given with the hit: -1 + 4 = 3.
    EXPECT_NEAR(Hero().Position().x, 3, 0.01);

    Hero().ResetHealth();
    Hero().Hit(0, 0, {});
    // Even a hit of 0 costs the least damage.
    EXPECT_FLOAT_EQ(Wounds(), GameConfig::Get().minDamage);
}

TEST_F(HeroTest, ArmourSoftensAHitDownToTheLeastDamage) {
    EvolveManager& tree = EvolveManager::Instance();
    UserManager::Instance().AddCoin(1'000'000, Place{}, false);
    for (int node = 0; node < EvolveManager::NODES_IN_ROW; ++node) tree.EvolveRegular();
    // The armour bought above is put to the test in a new run.
    StartRun();
    const float armour = float(tree.GetArmorBase());
    ASSERT_GT(armour, 0);

    Hero().Hit(armour + 30, 0, {});
    EXPECT_FLOAT_EQ(Wounds(), 30);
    // Armour takes the whole hit away, so the least damage applies and is added to the 30 from
    // before.
    Hero().Hit(armour, 0, {});
    EXPECT_FLOAT_EQ(Wounds(), 30 + GameConfig::Get().minDamage);
}

TEST_F(HeroTest, AnEnemyThatKeepsTouchingHurtsOnceAnInterval) {
    HoldFire();
    const float attack = SpawnSlime(3).Attack();
    ASSERT_TRUE(RunUntil([] { return Wounds() > 0; }, 5));
    // Still within the interval, so lasting contact must not have hurt a second time.
    RunFor(EnemyManager::GetEnemyAttackInterval() * 0.8);
    EXPECT_FLOAT_EQ(Wounds(), attack);
    EXPECT_TRUE(RunUntil([&] { return Wounds() == 2 * attack; }, 2));
}

TEST_F(HeroTest, PoisonHurtsHisBodyButNotHisCollector) {
    // At 2.5 units the puddle is clear of his body; at 1 unit it touches, and 0.2 s there costs a
    // single dose.
    SceneObject& puddle = VfxManager::Instance().AddPoison({2.5f, 0, 0}, PoisonType::GREEN);
    RunFor(0.2);
    EXPECT_EQ(Wounds(), 0);
    puddle.SetPosition({1, 0, 0});
    RunFor(0.2);
    EXPECT_FLOAT_EQ(Wounds(), EnemyManager::GetBasePoisonAttack());
}

TEST_F(HeroTest, HealthFollowsItsMaximumUpwardOnlyAndRegenerates) {
    const float base = Hero().MaxHealth();
    Hero().SetHealth(base / 2);
    Boost(PlayerParameter::MAX_HEALTH, 25);
    // The gain in maximum is added to health. With a base of 100, health goes from 50 to 75 as the
    // maximum rises to 125, and stays at 75 when it falls back to 100.
    EXPECT_FLOAT_EQ(Hero().Health(), base * 0.75f);
    Boost(PlayerParameter::MAX_HEALTH, 0);
    // A full interval without the regeneration boost must heal nothing.
    RunFor(PlayerController::AUTO_HEALTH_INTERVAL);
    EXPECT_FLOAT_EQ(Hero().Health(), base * 0.75f);

    Boost(PlayerParameter::AUTO_HEALTH, 10);
    RunFor(PlayerController::AUTO_HEALTH_INTERVAL);
    // One interval at 10 percent restores a tenth of the maximum, from 0.75 to 0.85 of the base.
    EXPECT_NEAR(Hero().Health(), base * 0.85f, 0.01);
}

TEST_F(HeroTest, DiesOnceAndRevivesWithHisNeighboursDead) {
    int failures = 0;
    EventManager::AddListener<Events::Progression::Fail>(&Hero(), [&] { ++failures; });
    Hero().Hit(1e6f, 0, {});
    // The second deadly hit falls on a dead hero and must not raise another failure.
    Hero().Hit(1e6f, 0, {});
    RunFor(0.2);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(HeroAnimator().CurrentState(), "Die");

    // Both are spawned while he lies dead; the revival kills the one at 2 units and spares the one
    // at 9.
    const EnemyController& near = SpawnSlime(2);
    const EnemyController& far = SpawnSlime(9);
    EventManager::Call<Events::Game::Revive>();
    Step(2);
    EXPECT_FALSE(near.IsAlive());
    EXPECT_TRUE(far.IsAlive());

    RunFor(0.6);
    EXPECT_EQ(HeroAnimator().CurrentState(), "Idle");
}

TEST_F(HeroTest, NothingHurtsHimJustAfterARevive) {
    Hero().Revive();
    // Ends 0.2 s before the protection does; the later 0.3 s goes 0.1 s past it.
    RunFor(PlayerController::REVIVE_COOLDOWN - 0.2);
    Hero().Hit(10, 0, {});
    EXPECT_EQ(Wounds(), 0);
    RunFor(0.3);
    Hero().Hit(10, 0, {});
    EXPECT_GT(Wounds(), 0);
}

TEST_F(HeroTest, AFiringClipIsHurriedToFitTheCooldown) {
    PlayerAnimationEvents& figure = PlayerAnimationEvents::Instance();
    figure.SetAnimationLayerWeight(PlayerAnimationEvents::SWORD_LAYER, 1);
    // A clip of 0.417 s has to fit into 0.2 s, so it plays at 0.417 / 0.2 = 2.085. With a cooldown
    // of 1 s it fits already and keeps speed 1; it is not slowed to fill the time.
    for (const auto& [cooldown, speed] : {std::pair{0.2f, 2.085f}, {1, 1}}) {
        figure.SetHandAnimationInFiring(0.417f, "RifleSpeed", cooldown, PlayerAnimationEvents::RIFLE_LAYER, {}, 1);
        EXPECT_FLOAT_EQ(HeroAnimator().GetFloat("RifleSpeed"), speed);
    }
    RunFor(0.15);
    // The sword layer was set to 1 beforehand, so this shows that firing the rifle takes the
    // weight over.
    EXPECT_EQ(HeroAnimator().GetLayerWeight(PlayerAnimationEvents::RIFLE_LAYER), 1);
    EXPECT_EQ(HeroAnimator().GetLayerWeight(PlayerAnimationEvents::SWORD_LAYER), 0);
}

} // namespace
