/*
 * Checks what bosses have in common: the sign-in, the health bar, loot and victory, the wall
 * around the fight, and the clean-up when a run ends. BossWave plays the "two-bosses" overlay and
 * waits for bosses to come by themselves, while BossFight sends the ones that a test names. The
 * last tests use marks, a wall setter and an animation transition directly.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/enemies/bosses/aiming_area.h"
#include "game/enemies/bosses/animator_controller.h"
#include "game/enemies/bosses/wall/boss_wall_setter.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/level/story_manager.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "tests/game/enemies/bosses/boss_test.h"

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class BossWave : public BossTest {
protected:
    BossWave() : BossTest({"two-bosses"}) {}

    // Returns as soon as a boss is there, before it has signed in. The boss must be the first of
    // the enemies, and an earlier one must be gone, or the wait ends at once.
    BossController& AwaitBoss() {
        RunUntil([] { return ProjectileGenerator::Instance().GetBoss() != nullptr; }, 10);
        return Enemies().at(0)->Object().Get<BossController>();
    }
};

using BossFight = BossTest;

} // namespace

TEST_F(BossWave, ABossSignsInUnseenAndKeepsTheBarUpToDate) {
    std::vector<float> bar;
    // The listener comes before the boss, so that the bar's first value, 1, is caught as well.
    EventManager::AddListener<Events::Game::BossBarChange>(&Hero(), [&](const auto& to) { bar.push_back(to.amount); });
    BossController& boss = AwaitBoss();
    const auto& collider = boss.Object().Get<Collider>();
    const Vec3 place = boss.Object().Position();

    RunFor(1.4);
    EXPECT_FALSE(boss.GetModelTransform().IsActiveSelf());
    EXPECT_FALSE(collider.IsEnabled());
    // The boss is still unseen and its collider is off, yet a direct hit counts: a quarter of its
    // health leaves the bar at 0.75.
    boss.Hit(boss.MaxHealth() / 4, 5, Vec3(0), false);
    RunFor(0.2);
    EXPECT_TRUE(boss.GetModelTransform().IsActiveSelf());
    EXPECT_TRUE(collider.IsEnabled());

    boss.Hit(EnemyController::KILL, 5, Vec3(0), false);
    RunFor(0.4);
    EXPECT_EQ(boss.Object().Position(), place);
    EXPECT_THAT(bar, ElementsAre(1, FloatNear(0.75f, 1e-4f), 0));
}

TEST_F(BossWave, OnlyTheLastBossWinsTheRunAndOnlyTheOthersLeaveLoot) {
    BossController& first = AwaitBoss();
    const Vec3 place = first.Object().Position();
    AwaitSignIn(first);
    Kill(first);
    // The first boss must be back in the pool before the next AwaitBoss, which would otherwise not
    // wait for the last one.
    RunUntil([&] { return first.IsIdle(); }, 1);
    EXPECT_FALSE(StoryManager::Instance().IsBossActive());
    const std::pair<const char*, Vec3> loot[] = {
        {"magnet", {0, 0, 1}}, {"medkit", {-1, 0, 0}}, {"blueprint", {0, 0, -1}}};
    for (const auto& [id, offset] : loot) {
        ASSERT_THAT(InUse(id), testing::Not(IsEmpty())) << id;
        EXPECT_LT(glm::distance(Math::Flat(InUse(id)[0]->Position()), place + offset), 0.01f) << id;
    }

    BossController& last = AwaitBoss();
    EXPECT_TRUE(last.IsFinalBoss());
    Kill(last);
    // Victory comes between 0.4 and 0.6 seconds after the last boss's death, not in the same
    // frame.
    RunFor(0.4);
    EXPECT_TRUE(GameManager::Instance().IsPlaying());
    RunFor(0.2);
    EXPECT_EQ(GameManager::Instance().GetState(), RunState::WON);
    // This is still the medkit of the first boss, so the last one has left none.
    EXPECT_THAT(InUse("medkit"), SizeIs(1));
    EXPECT_EQ(CollectibleGenerator::Instance().GetChestCount(), 1);
    EXPECT_EQ(host.audio.PlaysOf("boss-death").count, 2);
}

TEST_F(BossFight, TheWallFitsTheArenaAndGoesWithTheBoss) {
    struct Case {
        AreaType area;
        Vec2 size;
        int posts;
        int strips;
    };
    // One wall serves them all, so it must forget its earlier pieces.
    for (const auto& [area, size, posts, strips] :
         {Case{AreaType::INFINITE, {52, 72}, 16, 4}, Case{AreaType::HORIZONTAL, {52, 42}, 10, 2},
          Case{AreaType::RECTANGULAR, {32, 42}, 0, 0}, Case{AreaType::VERTICAL, {32, 72}, 10, 2},
          Case{AreaType::CIRCULAR, {52, 72}, 0, 0}}) {
        SCOPED_TRACE(int(area));
        Environment arena = EnvironmentManager::Instance().GetEnvironment();
        arena.areaType = area;
        // A bounded side measures twice its value plus 2: 2 * 15 + 2 = 32 across and 2 * 20 + 2 =
        // 42 along. The cases with 52 or 72 do not follow these values on that side.
        arena.width = 15;
        arena.height = 20;
        EnvironmentManager::Instance().SetEnvironment(arena);

        // Send runs no frames, so the wall must stand as soon as the boss is sent.
        BossController& boss = Send(EnemyType::BOSS_SHOOTER_PLANT_1, 10);
        const auto barriers = InUse("wall-collider");
        ASSERT_THAT(barriers, SizeIs(4));
        EXPECT_TRUE(barriers[0]->HasTag("Wall"));
        EXPECT_EQ(barriers[0]->GetLayer().Name(), "Wall");
        // The pieces come in a fixed order: 0 and 1 face each other along z, 2 and 3 along x, the
        // greater coordinate first.
        EXPECT_FLOAT_EQ(barriers[2]->Position().x - barriers[3]->Position().x, size.x);
        EXPECT_FLOAT_EQ(barriers[0]->Position().z - barriers[1]->Position().z, size.y);
        EXPECT_EQ(std::ranges::count_if(barriers, [](auto* each) { return each->Child("Model").IsActiveSelf(); }),
                  strips);
        EXPECT_THAT(InUse("fence"), SizeIs(posts));

        Slay(boss);
        for (const char* id : {"fence", "wall-collider", "boss-wall"}) EXPECT_THAT(InUse(id), IsEmpty()) << id;
    }
}

// The hero runs into each corner and side in turn, where the boss charges him and presses him against the wall.
TEST_F(BossFight, NeitherHeroNorBossLeavesTheWall) {
    for (const EnemyType type :
         {EnemyType::BOSS_ARMADILLO_2, EnemyType::BOSS_TURTLE_BALL_2, EnemyType::BOSS_DRAGON_FLY_2,
          EnemyType::BOSS_SEAL_2, EnemyType::BOSS_QUEEN_2, EnemyType::BOSS_FIRE_ROCK_2}) {
        StartRun();
        Hero().CheatIHealth();
        BossController& boss = Fight(type, 8);
        // The wall is centred on the place where the boss appeared. The limits below, 26 and 36,
        // are half of the 52 by 72 that it measures in an unbounded arena.
        const Vec3 center = boss.Object().Position();
        const auto isOutside = [center](const SceneObject& object) {
            const Vec3 distance = glm::abs(object.Position() - center);
            return distance.x > 26 || distance.z > 36;
        };
        for (const Vec2& stick : {Vec2(0.7, 0.7), Vec2(0), Vec2(-0.6, -0.8), Vec2(1, 0), Vec2(0, 1)}) {
            host.input.ReportStick(Stick::LEFT, stick);
            // RunUntil returns false when its time is up, so this passes only if both stay inside
            // for all 16 seconds. The zero stick leaves the hero standing where the boss has
            // driven him.
            ASSERT_FALSE(RunUntil([&] { return isOutside(Hero().Object()) || isOutside(boss.Object()); }, 16))
                << int(type);
        }
        host.input.ReportStick(Stick::LEFT, Vec2(0));
    }
}

TEST_F(BossFight, NothingOfAnAttackOutlivesTheRun) {
    // The times fall in the middle of an attack. The first armadillo, for example, spins its beams
    // from 1.5 to 5.5 seconds, and the first turtle slams from 2.5 to 7.
    const std::pair<EnemyType, double> moments[] = {
        {EnemyType::BOSS_ARMADILLO_1, 3},   {EnemyType::BOSS_ARMADILLO_2, 1.4},
        {EnemyType::BOSS_SEAL_1, 5.3},      {EnemyType::BOSS_TURTLE_BALL_1, 3.6},
        {EnemyType::BOSS_FIRE_ROCK_1, 2.6}, {EnemyType::BOSS_SHOOTER_PLANT_2, 0.65}};
    for (const auto& [type, time] : moments) {
        SCOPED_TRACE(int(type));
        Fight(type);
        RunTo(time);
        // Without something in flight here, the empty pools after the restart would prove nothing.
        ASSERT_GT(InUse("projectile-boss").size() + InUse("armadillo").size(), 0u);
        StartRun();
        RunFor(1);
        for (const char* id : {"projectile-boss", "armadillo", "poison", "seal-boss", "boss-", "fence"})
            EXPECT_THAT(InUse(id), IsEmpty()) << id;
    }
}

TEST_F(BossFight, AMarkThatHasRunOutDoesNotEndItsSuccessor) {
    const AimingArea::Look look{.scale = 1, .radius = 1, .fillTime = 1, .lifespan = 1};
    const AimingArea first = AimingArea::Show(Origin(), look);
    const std::vector<SceneObject*> marks = InUse("seal-boss");
    ASSERT_THAT(marks, SizeIs(1));
    // The pool hands its objects out in turn.
    AimingArea second;
    // Shows marks until the pool hands out the very object that the first one used. Each wait of
    // 1.1 seconds outlasts the lifespan of 1, so just one mark is in use at a time, and the limit
    // of 100 ends the search if the object never returns.
    for (int use = 0; use == 0 || InUse("seal-boss") != marks; ++use) {
        ASSERT_LT(use, 100);
        RunFor(1.1);
        second = AimingArea::Show(Origin(), look);
    }
    // The first handle now refers to a use that is over, though its object is showing the second
    // mark. Ending it must leave that mark alone.
    first.End();
    EXPECT_EQ(InUse("seal-boss"), marks);
    second.End();
    EXPECT_THAT(InUse("seal-boss"), IsEmpty());
}

TEST_F(BossFight, AWallSetterArrangesTheWallsOfAScene) {
    SceneObject& walls = SceneObject::Create("Walls");
    for (const char* name : {"RightWall", "LeftWall", "UpWall", "DownWall"})
        SceneObject::Create("Piece", &SceneObject::Create(name, &walls));
    const auto& setter = walls.Add<BossWallSetter>();
    // The first two numbers are distances from the centre, not whole sizes: the left wall goes to
    // 1 - 4 = -3 and the upper one to 2 + 7 = 9.
    setter.SetWallPositions(4, 7, {1, 0, 2});
    EXPECT_EQ(walls.Child("LeftWall").Position(), Vec3(-3, 0, 2));
    EXPECT_EQ(walls.Child("UpWall").Position(), Vec3(1, 0, 9));
    setter.SetWallAppearSign(1);
    EXPECT_THAT(InUse("wall-area-effect"), SizeIs(4));
}

TEST_F(BossFight, ATransitionHoldsAtMostItsWholeClip) {
    auto& animator = Fight(EnemyType::BOSS_DRAGON_FLY_2).Object().GetInChildren<Animator>();
    // A share of 1.5 is more than the whole clip. It is reported as an error, which the test must
    // take, and the transition still gets a usable interval.
    const AnimatorController::AnimationTransition transition(animator, "Idle", 1, 1.5f, 2, {});
    EXPECT_FLOAT_EQ(transition.GetTransitionInterval(), 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid transitionPercentage"));
}
