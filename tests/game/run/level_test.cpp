/*
 * Drives the arena of a running game: crowds that are hit in batches, groups that are used again,
 * old enemies left behind, floor limits, level-ups, merging gems and the pool's lookups by type.
 * The enemy tests first fill the arena through a helper that waits for complete groups. They then
 * advance frames or story time and read the kill count, the enemy list or the children of the
 * arena's parents.
 */
#include "game/data/stats/stat_manager.h"
#include "game/enemies/enemy_controller.h"
#include "game/enemies/enemy_group.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/run/level/xp_manager.h"
#include "tests/support/run_test.h"

namespace {

class Level : public RunTest {
protected:
    static LevelController& Arena() { return LevelController::Instance(); }
    static XpManager& Xp() { return XpManager::Instance(); }

    // Out of sight and out of the hero's reach.
    EnemyGroup& SpawnFarAway(int count, EnemyType type = EnemyType::ENEMY_SLIME_1) {
        // Counted from the present list, so a call after three slimes waits for 3 + 1 = 4. The
        // wait needs exact equality: an enemy that leaves or joins in the meantime makes it fail.
        const size_t wanted = Arena().GetEnemyList().size() + count;
        EnemyGroup& group = EnemyGroup::Send(
            {.enemyType = type, .groupCount = count, .radius = 65, .referencePositionGetter = [] { return Vec3(0); }});
        EXPECT_TRUE(RunUntil([&] { return Arena().GetEnemyList().size() == wanted; }, 5));
        return group;
    }
};

TEST_F(Level, ACrowdIsHitTenAFrame) {
    SpawnFarAway(25);
    Arena().HitVisibleEnemies(EnemyController::KILL, true);
    // The crowd stands 65 away, outside the view, so even a lethal hit on the visible enemies
    // kills none.
    EXPECT_EQ(GameManager::Instance().GetKill(), 0);
    Arena().RecycleAllEnemiesForBoss();
    // The first ten fall within the call itself, and the next two frames take ten and five: 10 +
    // 10 + 5 = 25.
    EXPECT_EQ(GameManager::Instance().GetKill(), 10);
    Step(2);
    EXPECT_EQ(GameManager::Instance().GetKill(), 25);
    RunFor(2);
    EXPECT_EQ(Arena().EnemiesParent().ChildCount(), 0);
}

TEST_F(Level, ASweepLeavesAGroupThatHasBeenUsedAgain) {
    SceneObject& first = SpawnFarAway(1).Object();
    SceneObject& second = SpawnFarAway(1).Object();
    Arena().HitVisibleEnemies(1, false); // waits for the second group to empty
    first.Child(0).Get<EnemyController>().Hit(EnemyController::KILL, 0, {}, false);
    RunFor(1);
    while (first.Parent() != &Arena().EnemiesParent()) LevelPool::Instance().GetEnemyGroup(&Arena().EnemiesParent());
    // Taken once the loop above has drawn the first group from the pool again, so it stands for
    // the group's new use. It must still hold after the second group empties and the waiting sweep
    // ends.
    const ObjectUse reuse(first);
    second.Child(0).Get<EnemyController>().Hit(EnemyController::KILL, 0, {}, false);
    RunFor(1);
    EXPECT_TRUE(reuse);
}

TEST_F(Level, OldEnemiesOffScreenGoWithoutAKillButMiniBossesStay) {
    const EnemyGroup& left = SpawnFarAway(3);
    const EnemyGroup& staying = SpawnFarAway(1, EnemyType::MINI_BOSS_SLIME);
    StoryManager::Instance().CheatTime(15);
    RunFor(0.3);
    // After the first jump all 3 + 1 enemies are still there; after the second only the mini boss
    // is left.
    EXPECT_EQ(Arena().GetEnemyList().size(), 4);
    StoryManager::Instance().CheatTime(30);
    RunFor(0.3);
    ASSERT_EQ(Arena().GetEnemyList().size(), 1);
    EXPECT_TRUE(Arena().GetEnemyList()[0]->IsMiniBoss());
    EXPECT_EQ(GameManager::Instance().GetKill(), 0);
    EXPECT_TRUE(left.IsIdle()) << "the group of enemies left behind stays in the arena";
    EXPECT_FALSE(staying.IsIdle());
}

TEST_F(Level, OnlyBoundedSidesLimitTheFloor) {
    // The infinite height leaves z free, and the width counts from the centre: x = -12 is brought
    // to -10 while z = -30 passes.
    EnvironmentManager::Instance().SetEnvironment(
        {.height = INFINITY, .width = 10, .cameraMovementRange = {4, INFINITY}});
    EXPECT_EQ(Arena().GetPositionInLimitedFloor({-12, 3, -30}, false, false), Vec3(-10, 3, -30));
    // The second argument switches to the camera's range, so x = 12 stops at 4 instead of 10; the
    // third, below, puts x in the middle.
    EXPECT_EQ(Arena().GetPositionInLimitedFloor({12, 3, -30}, true, false), Vec3(4, 3, -30));
    EXPECT_EQ(Arena().GetPositionInLimitedFloor({12, 3, -30}, false, true), Vec3(0, 3, -30));
    // At x = 11, beyond the limit of 10, the outward speed of 2 is dropped. The inward -2 of the
    // next check is kept, so that a body outside can return.
    EXPECT_EQ(Arena().GetVelocityInLimitedFloor({11, 0, 99}, {2, 0, 2}), Vec3(0, 0, 2));
    EXPECT_EQ(Arena().GetVelocityInLimitedFloor({11, 0, 99}, {-2, 0, 2}), Vec3(-2, 0, 2));
}

TEST_F(Level, LevelsEarnedTogetherGiveOneChoiceEachAndTheRestCarriesOver) {
    // Pays for the first two level-ups exactly and leaves 1 over, which the last check finds in
    // the bar.
    Xp().XpCollected(float(Xp().Config().GetXpUpgrade(1) + Xp().Config().GetXpUpgrade(2) + 1));
    for (const int level : {2, 3}) {
        RunFor(2);
        ASSERT_TRUE(UiManager::Instance().IsSkillPanelShowing());
        // The level goes up one choice at a time: it reads 2 at the first panel and 3 at the
        // second, although the experience for both came at once.
        EXPECT_EQ(Xp().GetXpLevel(), level);
        Press(PadButton::LEFT);
    }
    RunFor(2);
    EXPECT_FALSE(UiManager::Instance().IsSkillPanelShowing());
    EXPECT_EQ(Xp().GetXpCount(), 1);
}

TEST_F(Level, NoChoiceOpensOverAHeroWhoFellWhileCelebrating) {
    // A full bar makes a choice due, and the death follows before any time has passed, so the
    // panel has not opened yet.
    Xp().XpCollected(float(Xp().GetXpBarCapacity()));
    PlayerController::Instance().CheatDeath();
    EXPECT_FALSE(RunUntil([] { return UiManager::Instance().IsSkillPanelShowing(); }, 3));
}

TEST_F(Level, NearbyGemsMergeAndATrialThinsTheDrops) {
    for (const float x : {20.0f, 20.5f, 26.0f}) Xp().CheatXp({x, 0, 0});
    // The gems at 20.0 and 20.5 become one, while the one at 26.0 is too far off: three drops, two
    // gems.
    EXPECT_EQ(Xp().GetXps().At(XpType::GREEN), 2);

    // A factor of -50 halves the drops, so 400 kills leave about 200 gems, and the margin of 60
    // leaves room for chance. The kills lie 5 apart, which keeps their gems from merging.
    StatManager::Get(GameParameter::XP_SPAWNED, ModifierType::TRIAL)->Set(ParameterType::FACTOR, -50);
    for (int i = 0; i < 400; ++i) Xp().EnemyKilled(XpStrategy::EPIC, {float(i) * 5, 0, 30});
    EXPECT_NEAR(Arena().XpsParent().ChildCount(), 200, 60);
}

TEST_F(Level, ThePoolHoldsEveryEnemyAndRefusesWhatHasNoId) {
    LevelPool& pool = LevelPool::Instance();
    for (const EnemyType type : EnumValues<EnemyType>()) EXPECT_TRUE(pool.GetEnemyTemplate(type)) << EnumName(type);
    // A type without an entry of the kind asked for must end in an exception, not in another
    // type's object.
    EXPECT_THROW(pool.GetEnemyProjectile(EnemyType::ENEMY_SLIME_1, nullptr), std::out_of_range);
    EXPECT_THROW(pool.GetEnemyProjectile(EnemyType::MINI_BOSS_WORM, nullptr), std::out_of_range);
    EXPECT_THROW(pool.GetPoisonTrail(EnemyType::BOSS_QUEEN_1, nullptr), std::out_of_range);
    EXPECT_THROW(pool.GetOrbitalStrikeLaser(WeaponType::KNIFE, nullptr), std::out_of_range);
}

// Each kind's template names what it takes: a gold boss its own shot, a second boss its own burst and trail.
TEST_F(Level, TheKindsTakeTheEntriesThatTheirTemplatesName) {
    LevelPool& pool = LevelPool::Instance();
    const auto took = [&](SceneObject& object, std::string_view id) {
        // The name is read before the object goes back to the pool, from where it may be handed
        // out again. The pool's copies carry a suffix: "poison-trail-green" becomes
        // "poison-trail-green(Clone)".
        const bool same = object.Name() == std::string(id) + "(Clone)";
        pool.Recycle(object);
        return same;
    };
    const std::pair<EnemyType, std::string_view> shots[] = {
        {EnemyType::ENEMY_WORM_STRAIGHT_1, "enemy-projectile-worm-straight-1"},
        {EnemyType::BOSS_QUEEN_GOLD, "projectile-boss-queen-gold"},
        {EnemyType::BOSS_TURTLE_BALL_2, "projectile-boss-turtle-ball-2"},
        {EnemyType::BOSS_FIRE_ROCK_2, "projectile-boss-fire-rock-throw-2"},
    };
    for (const auto& [type, id] : shots) EXPECT_TRUE(took(pool.GetEnemyProjectile(type, nullptr), id)) << id;
    EXPECT_TRUE(took(pool.GetFireRockBossExplodeProjectile(EnemyType::BOSS_FIRE_ROCK_2, nullptr),
                     "projectile-boss-fire-rock-explode-2"));
    EXPECT_TRUE(took(pool.GetPoisonTrail(EnemyType::BOSS_SEAL_2, nullptr), "poison-trail-green"));
    EXPECT_TRUE(took(pool.GetOrbitalStrikeLaser(WeaponType::EVO_ORBITAL_STRIKE, nullptr), "evo-orbital-strike-laser"));
}

} // namespace
