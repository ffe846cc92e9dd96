/*
 * Fires shots from the pool or from a worm and checks their hits, bounces, lifetime and reuse, and
 * the life of a poison puddle. Fire takes a shot from the pool, sets its start and then its target
 * point; IsIdle tells that it has ended. Time passes in RunFor and RunUntil, so the checks read a
 * shot at a known age.
 */
#include "game/enemies/shots/enemy_projectile_controller.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/level/difficulty_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "tests/game/enemies/enemy_test.h"

namespace {

class EnemyShot : public EnemyTest {
protected:
    // A shot from tests/data/enemy-shots.
    static EnemyProjectileController& Fire(std::string_view id, Vec3 from, Vec3 toward) {
        auto& shot = LevelPool::Instance().GetObject<EnemyProjectileController>(id, &Shots());
        shot.SetValues(from);
        // Takes the point to fly to, not a direction, so it comes after the start.
        shot.SetAngle(toward);
        return shot;
    }

    EnemyShot() : EnemyTest({"enemy-shots"}) {}
};

TEST_F(EnemyShot, HurtsTheHeroOnceAndBurstsOnlyIfItIsFragile) {
    const float damage = 100 * DifficultyManager::Instance().EnemyAttack();
    EnemyProjectileController& solid = Fire("solid-shot", {0, 1, 3}, Origin());
    RunFor(0.6);
    EXPECT_FALSE(solid.IsIdle());
    // The shot has flown past the hero and now comes back through it; the damage stays that of one
    // hit.
    solid.SetAngle(Origin());
    RunFor(0.3);
    EXPECT_NEAR(Hero().MaxHealth() - Hero().Health(), damage, 1);

    EnemyProjectileController& fragile = Fire("fragile-shot", {0, 1, 3}, Origin());
    RunFor(0.3);
    EXPECT_TRUE(fragile.IsIdle());
    EXPECT_NEAR(Hero().MaxHealth() - Hero().Health(), 2 * damage, 1);
}

TEST_F(EnemyShot, OnlyAFragileOneCanBeShotDown) {
    EnemyProjectileController& solid = Fire("solid-shot", {0, 1, 10}, Origin());
    EnemyProjectileController& fragile = Fire("fragile-shot", {0, 1, 10}, Origin());
    solid.Hit(ProjectileController::DESTROY);
    fragile.Hit(0.25f);
    EXPECT_EQ(Shots().ChildCount(), 2);
    fragile.Hit(0.75f);
    EXPECT_TRUE(fragile.IsIdle());
}

TEST_F(EnemyShot, BouncesOffABarrierAtItsSpeed) {
    InstantiateXml(R"(<BoxCollider name="Wall" tag="Wall" layer="Wall" size="20 4 1" position="0 0 8"/>)");
    EnemyProjectileController& shot = Fire("solid-shot", {-3, 1, 4}, {0, 1, 8});
    RunFor(0.6);
    // The shot flew along (3, 0, 4), length 5, at speed 10, hence (6, 0, 8); the wall turns z
    // around.
    EXPECT_LT(glm::distance(shot.Object().Get<Body>().velocity, Vec3(6, 0, -8)), 0.01f);
}

TEST_F(EnemyShot, EndsOffTheScreenOrShrinksAfterItsLifetime) {
    EnemyProjectileController& stray = Fire("fragile-shot", {60, 1, 0}, Origin());
    EnemyProjectileController& shot = Fire("solid-shot", {5, 1, -6}, {5, 1, 0});
    RunFor(0.95);
    EXPECT_TRUE(stray.IsIdle());
    EXPECT_EQ(shot.Object().LocalScale(), Vec3(1));
    RunFor(0.2);
    EXPECT_TRUE(shot.IsIdle());
}

TEST_F(EnemyShot, AShrinkThatWasCutShortDoesNotEndTheNextFlight) {
    EnemyProjectileController& shot = Fire("solid-shot", {5, 1, -6}, {5, 1, 0});
    // In the middle of the shrink, which begins after 0.95 s and is over by 1.15 s.
    RunFor(1.05);
    LevelController::Instance().RecycleEnemyProjectiles();
    ASSERT_EQ(&Fire("solid-shot", {5, 1, -6}, {5, 1, 0}), &shot);
    // A shrink left over from the first flight would end this one by now.
    RunFor(0.5);
    EXPECT_FALSE(shot.IsIdle());
}

TEST_F(EnemyShot, AWormFiresTheWayThatItFacesAndItsChiefNever) {
    Hero().CheatIHealth();
    EnemyController& chief = Place(EnemyType::MINI_BOSS_WORM, {0, 0, -12});
    EXPECT_FALSE(RunUntil([] { return Shots().ChildCount() > 0; }, 5));
    Kill(chief);

    Place(EnemyType::ENEMY_WORM_STRAIGHT_1, Hero().Position() + Vec3(0, 0, 18));
    // The worm was placed in line with the old spot. A shot aimed at the new one would have a z of
    // -18 / 18.97 = -0.95 and fail the last check.
    Hero().Object().SetPosition(Hero().Position() + Vec3(6, 0, 0));
    ASSERT_TRUE(RunUntil([] { return Shots().ChildCount() > 0; }, 5));
    EXPECT_LT(Math::Normalized(Shots().Child(0).Get<Body>().velocity).z, -0.99f);
}

TEST_F(EnemyShot, APuddleSpreadsAndDriesUpBeforeItIsRecycled) {
    ProjectileGenerator::GeneratePoison({0, 0, 10}, PoisonType::GREEN, 2);
    const auto effects = VfxManager::Instance().Object().FindAllInChildren<ReusableVfx>(Search::ACTIVE_ONLY);
    const ReusableVfx& puddle = *effects.back();
    RunFor(0.25);
    EXPECT_EQ(puddle.Object().LocalScale(), Vec3(2));
    // Brings the puddle to 0.45 s before the end of its life, and the next run to 0.15 s before
    // it, when it has dried up but is still in use.
    RunFor(puddle.GetLifeSpan() - 0.7);
    EXPECT_EQ(puddle.Object().LocalScale(), Vec3(2));
    RunFor(0.3);
    EXPECT_EQ(puddle.Object().LocalScale(), Vec3(0));
    EXPECT_FALSE(puddle.IsIdle());
}

} // namespace
