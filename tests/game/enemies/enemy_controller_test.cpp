/*
 * Drives enemies through hits, death, recycling, movement and holes, then reads health, velocity,
 * model and material after a counted number of steps or seconds. Place leaves an enemy walking,
 * while Stand brings its speed to zero, so that a later move comes from the push, hole or jump
 * under test. The hero stands at the origin until a test moves it. Loops that put slimes on one
 * spot kill one and let it finish before the next.
 */
#include "engine/physics/collider.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "tests/game/enemies/enemy_test.h"

namespace {

using enum EnemyType;

constexpr Vec3 NORTH{0, 0, 15};

class Enemy : public EnemyTest {
protected:
    static const Material& MaterialOf(const EnemyController& enemy) {
        return enemy.GetModelTransform().Get<ModelRenderer>().GetMaterial();
    }
    // Fully grown, and held where it is.
    EnemyController& Stand(EnemyType type, Vec3 position, XpStrategy xp = XpStrategy::NONE) {
        EnemyController& enemy = Place(type, position, xp);
        enemy.ForceFieldSpeedFactor(0);
        RunFor(0.2);
        return enemy;
    }
};

TEST_F(Enemy, AHitReportsOnlyTheHealthThatItRemoved) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
    EXPECT_EQ(slime.Hit(0, 0, Vec3(0), false), 0);
    // Leaves 3 health, so the next hit of 7.2 returns 3 and the one after it, on a dead slime,
    // returns 0 and adds no second kill.
    EXPECT_NEAR(slime.Hit(slime.MaxHealth() - 3, 0, Vec3(0), false), slime.MaxHealth() - 3, 0.001);
    EXPECT_NEAR(slime.Hit(7.2f, 0, Vec3(0), false), 3, 0.001);
    EXPECT_EQ(Kill(slime), 0);
    EXPECT_EQ(GameManager::Instance().GetKill(), 1);
}

TEST_F(Enemy, ABombKillsOnlyTheSmallOnes) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
    EnemyController& chief = Stand(MINI_BOSS_SLIME, -NORTH);
    EXPECT_EQ(slime.Hit(1, 0, Vec3(0), true), slime.MaxHealth());
    EXPECT_EQ(chief.Hit(1, 0, Vec3(0), true), 1);
    Hero().CheatIDamage();
    chief.Hit(1, 0, Vec3(0), false);
    EXPECT_FALSE(chief.IsAlive());
}

TEST_F(Enemy, NeitherMovesNorSuffersOnceTheRunIsOver) {
    // Place and not Stand: with a speed factor of 0, a velocity of zero would tell nothing about
    // the end of the run.
    EnemyController& slime = Place(ENEMY_SLIME_1, NORTH);
    RunFor(0.2);
    StoryManager::Instance().Win();
    Step(3);
    EXPECT_EQ(Kill(slime), 0);
    EXPECT_EQ(slime.Object().Get<Body>().velocity, Vec3(0));
}

TEST_F(Enemy, IsKnockedAwayFromTheHitButNeverTowardTheHero) {
    struct Case {
        // Offset from the slime to the source of the hit. The hero is at z = 0 and the slime at z
        // = 15, so a way with a negative z would lead toward the hero; the second case is hit from
        // the far side and still goes to +z.
        Vec3 hitFrom;
        float damage;
        float knockback;
        Vec3 way; // for a knockBackForceFactor of 1
    };
    // A height in hitFrom does not lift the slime. Knockback 2 moves a living one by 1 and
    // knockback 0 not at all, while a deadly hit moves it by 5 at knockback 1 and still by 1 at 0.
    const Case cases[] = {
        {{-1, 3, 0}, 1, 2, {1, 0, 0}},
        {{0, 0, 1}, 1, 2, {0, 0, 1}},
        {{0, 0, -1}, 1, 0, {0, 0, 0}},
        {{0, 0, -1}, EnemyController::KILL, 1, {0, 0, 5}},
        {{0, 0, -1}, EnemyController::KILL, 0, {0, 0, 1}},
    };
    for (const Case& each : cases) {
        EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
        slime.Hit(each.damage, each.knockback, NORTH + each.hitFrom, false);
        RunFor(0.44);
        // At a factor of 0.5, for instance, the fourth case would end at z = 15 + 5 * 0.5 = 17.5.
        const Vec3 expected = NORTH + each.way * slime.Config().knockBackForceFactor;
        EXPECT_LT(glm::distance(slime.Object().Position(), expected), 0.02f) << &each - cases;
        Kill(slime);
        RunFor(0.6);
    }
}

TEST_F(Enemy, OnlySomeKindsWalkOnWhileTheyArePushed) {
    for (const auto& [type, walks] : {std::pair{ENEMY_BRAIN_1, true}, {ENEMY_BAT_1, false}}) {
        EnemyController& enemy = Place(type, NORTH);
        RunFor(0.2);
        enemy.Hit(1, 1, Vec3(0), false);
        Step(3);
        // The push does not show in the body's velocity, so a nonzero value here comes from
        // walking.
        EXPECT_EQ(enemy.Object().Get<Body>().velocity != Vec3(0), walks);
        RunFor(0.1);
        EXPECT_LT(enemy.Object().Get<Body>().velocity.z, 0);
    }
}

TEST_F(Enemy, FlashesAloneAndDoesNotRestartItsFlash) {
    EnemyController& hit = Stand(ENEMY_SLIME_1, NORTH);
    EnemyController& other = Stand(ENEMY_SLIME_1, -NORTH);
    hit.Hit(1, 0, Vec3(0), false);
    Step(3);
    EXPECT_EQ(MaterialOf(hit).exposure, Material::FULL_EXPOSURE);
    EXPECT_EQ(MaterialOf(other).exposure, 0);
    Step(5);
    hit.Hit(1, 0, Vec3(0), false);
    // Twelve steps after the first hit but four after the second: a flash begun anew would be just
    // one step past the point where the first was at full exposure.
    Step(4);
    EXPECT_EQ(MaterialOf(hit).exposure, 0);
    EXPECT_EQ(host.audio.PlaysOf("enemy-hit").count, 2);
    RunFor(0.2);
    EXPECT_EQ(hit.GetModelTransform().LocalScale(), Vec3(1));
}

TEST_F(Enemy, DropsItsGemAfterTheFlashAndThenDissolves) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH, XpStrategy::EPIC);
    const int gems = CountLive("xp");
    slime.Hit(1, 0, Vec3(0), false); // the death must take over from this flash
    Kill(slime);
    EXPECT_FALSE(slime.Object().Get<Collider>().IsEnabled());
    // Steps since the death: no gem at 3, one by 6, about two thirds dissolved at 20, still in use
    // at 27, idle by 31.
    Step(3);
    EXPECT_EQ(CountLive("xp"), gems);
    Step(3);
    EXPECT_EQ(CountLive("xp"), gems + 1);
    Step(14);
    EXPECT_NEAR(MaterialOf(slime).dissolve, 0.65f, 0.07f);
    EXPECT_EQ(MaterialOf(slime).grey, 1);
    Step(7);
    EXPECT_FALSE(slime.IsIdle());
    Step(4);
    EXPECT_TRUE(slime.IsIdle());
}

TEST_F(Enemy, ComesBackWholeAfterBeingPooledWhileItDied) {
    EnemyController& chief = Stand(MINI_BOSS_SLIME, NORTH);
    chief.Hit(EnemyController::KILL, 20, Vec3(0), false);
    RunFor(0.3);
    // Out of the level's list first, so the list does not point to an object that is back in the
    // pool.
    LevelController::Instance().RemoveEnemyFromList(chief);
    LevelPool::Instance().Recycle(chief.Object());

    // The checks below mean something only for the same object, whose death was cut off 0.3 s in.
    ASSERT_EQ(&Place(MINI_BOSS_SLIME, -NORTH), &chief);
    EXPECT_EQ(chief.Speed(), chief.SpeedBase());
    chief.ForceFieldSpeedFactor(0);
    RunFor(1);
    EXPECT_TRUE(chief.IsAlive());
    EXPECT_EQ(chief.Object().Position(), -NORTH);
    EXPECT_TRUE(chief.Object().Get<Collider>().IsEnabled());
    EXPECT_TRUE(chief.Object().Get<Collider>("EnemyCollider").IsEnabled());
    EXPECT_TRUE(chief.Object().Child("Aura").IsActiveSelf());
    EXPECT_EQ(chief.GetModelTransform().Get<ModelRenderer>().shadow, ModelRenderer::ShadowPlace::GROUND);
    EXPECT_EQ(MaterialOf(chief).dissolve, 0);
}

TEST_F(Enemy, FarBehindAChaserReappearsAheadAndAFlierDies) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, {80, 0, 0});
    EnemyController& chief = Stand(MINI_BOSS_BAT, {0, 0, 80});
    EnemyController& bat = Place(ENEMY_BAT_1, NORTH);
    bat.Object().SetPosition({-90, 0, 0});
    RunFor(0.6);
    EXPECT_NEAR(slime.Object().Position().x, -70, 0.5);
    EXPECT_NEAR(chief.Object().Position().z, -70, 0.5);
    EXPECT_FALSE(bat.IsAlive());
    EXPECT_EQ(GameManager::Instance().GetKill(), 1);
}

TEST_F(Enemy, AfterHalfAMinuteOnlyAMiniBossIsBroughtBack) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
    EnemyController& chief = Stand(MINI_BOSS_SLIME, -NORTH);
    RunFor(31);
    // Leaves both about 91 units behind, the root of 90 * 90 + 15 * 15.
    Hero().Object().SetPosition({90, 0, 0});
    RunFor(0.6);
    EXPECT_FALSE(slime.IsAlive());
    EXPECT_TRUE(chief.IsAlive());
    EXPECT_GT(chief.Object().Position().x, 90);
}

TEST_F(Enemy, OnASlowDeviceItAimsEveryFifthStepAndDoesNotSquash) {
    // Each of these frames takes two more frame times on the clock. That ends after 140 frames, so
    // the checks below rely on the device still counting as slow at a normal pace.
    beforeFrame = [this] { host.clock.Advance(2 * FRAME_TIME); };
    Step(140);
    beforeFrame = {};
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
    int aims = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        const Vec3 before = slime.Direction();
        Hero().Object().SetPosition({float(frame) / 4, 0, 0});
        Step();
        aims += slime.Direction() != before;
    }
    EXPECT_NEAR(aims, 10, 1);

    slime.Hit(1, 0, Vec3(0), false);
    Step(2);
    EXPECT_EQ(slime.GetModelTransform().LocalScale(), Vec3(1));
    EXPECT_GT(MaterialOf(slime).exposure, 0);
}

TEST_F(Enemy, AFlierKeepsItsHeadingAndAChaserTurns) {
    EnemyController& bat = Place(ENEMY_BAT_1, NORTH);
    EnemyController& slime = Place(ENEMY_SLIME_1, NORTH);
    Hero().Object().SetPosition({-15, 0, 15});
    RunFor(0.5);
    EXPECT_LT(bat.Direction().z, -0.99f);
    EXPECT_LT(slime.Direction().x, -0.99f);
    EXPECT_LT(slime.GetModelTransform().Forward().x, -0.99f);

    // No distance means no direction: the result is zero, not a division by a zero length.
    slime.Object().SetPosition(Hero().Object().Position());
    EXPECT_EQ(slime.GetDirectionTowardPlayer(), Vec3(0));
}

// Yaws in degrees, from the enemy toward the hero; across the half turn the two angles lie a whole turn apart.
TEST_F(Enemy, TurnsItsModelOnlyOnceItsHeadingHasMovedPastAFewDegrees) {
    struct Case {
        float from, to;
        bool turns;
    };
    // The limit lies between 2.9 and 3.2 degrees. Yaws are compared as plain numbers: 178 to
    // -179.5 is an arc of 2.5 degrees but a difference of 357.5, so the model turns.
    const Case cases[] = {
        {90, 92.5f, false},   {90, 93.5f, true},    {-60, -62.9f, false},   {-60, -63.2f, true},
        {175, 177.9f, false}, {178, -179.5f, true}, {-177, -179.9f, false},
    };
    for (const Case& each : cases) {
        EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
        const auto aimAt = [&](float yaw) {
            Hero().Object().SetPosition(NORTH + Math::Heading(yaw) * 10.f);
            RunFor(0.1); // a few aims, however often the device lets it aim
        };
        // The detour by 90 makes the model really reach from. Coming from 180, a start at 178
        // would be too small a turn, and the case would begin at the wrong angle.
        aimAt(90);
        aimAt(each.from);
        const Quat before = slime.GetModelTransform().LocalRotation();
        aimAt(each.to);
        EXPECT_EQ(slime.GetModelTransform().LocalRotation() != before, each.turns) << &each - cases;
        Kill(slime);
        RunFor(0.6);
    }
}

TEST_F(Enemy, GaitsVaryThePaceAroundTheRowsSpeed) {
    for (const EnemyType type : {ENEMY_PEAR_1, ENEMY_PACMAN_1, ENEMY_WHALE_1, ENEMY_DRACULA_1}) {
        EnemyController& enemy = Place(type, {0, 0, 70});
        float slowest = enemy.Speed();
        // The comma expression yields false, so this runs the full 12 s and samples the lowest
        // speed on the way.
        RunUntil([&] { return slowest = std::min(slowest, enemy.Speed()), false; }, 12);
        EXPECT_LT(slowest, enemy.SpeedBase() * 0.8f) << EnumName(type);
        EXPECT_NEAR((70 - DistanceToHero(enemy)) / 12, enemy.SpeedBase(), enemy.SpeedBase() * 0.1f) << EnumName(type);
        Kill(enemy);
    }
}

TEST_F(Enemy, TheFirstBlackHoleHoldsItUntilThatOneLetsGo) {
    EnemyController& slime = Stand(ENEMY_SLIME_1, NORTH);
    const auto holeAt = [](Vec3 position) {
        SceneObject& centre = SceneObject::Create("Hole");
        centre.SetPosition(position);
        return VoidHole{.transform = centre, .straightForce = 8, .crossForce = 8, .maxRadius = 4};
    };
    const VoidHole first = holeAt(NORTH + Vec3(3, 0, 0));
    const VoidHole second = holeAt(NORTH - Vec3(3, 0, 0));
    slime.FallIntoBlackHole(first);
    slime.FallIntoBlackHole(second);
    // Leaving a hole that does not hold it changes nothing: the slime still ends at x = 3, in the
    // first.
    slime.GetOutOfBlackHole(second);
    RunFor(2);
    EXPECT_LT(glm::distance(slime.Object().Position(), first.transform->Position()), 0.2f);

    slime.GetOutOfBlackHole(first);
    slime.ForceFieldSpeedFactor(0.5f);
    const float before = DistanceToHero(slime);
    RunFor(1);
    EXPECT_NEAR(before - DistanceToHero(slime), slime.SpeedBase() / 2, 0.1f);
    EXPECT_EQ(slime.Object().Rotation(), Math::NO_ROTATION);
}

} // namespace
