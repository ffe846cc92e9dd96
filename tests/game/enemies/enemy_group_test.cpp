/*
 * Sends groups and checks how many enemies have come after a given number of frames or seconds,
 * and where. The fixture's Send centres a group on the origin, where the hero stands, so the
 * radius is about the distance to the hero. Enemies() lists those of the whole level, while a
 * group's ChildCount covers its own.
 */
#include "game/run/environment/environment_manager.h"
#include "tests/game/enemies/enemy_test.h"

#include <set>

namespace {

using enum EnemyType;

class Group : public EnemyTest {
protected:
    explicit Group(std::vector<std::string> overlays = {}) : EnemyTest(std::move(overlays)) {}

    static EnemyGroup& Send(EnemyType type, int groupCount, int inGroupCount, float radius, float waveDuration = 0) {
        return EnemyGroup::Send({.enemyType = type,
                                 .groupCount = groupCount,
                                 .inGroupCount = inGroupCount,
                                 .radius = radius,
                                 .referencePositionGetter = Origin,
                                 .waveDuration = waveDuration,
                                 .overrideXpStrategy = XpStrategy::NONE});
    }
};

TEST_F(Group, StartsOneCentreAFrameAndSpawnsInBatchesOfFive) {
    EnemyGroup& group = Send(ENEMY_SLIME_1, 3, 12, 30);
    // Five come within the Send call, 15 are there after three more frames, one centre starting a
    // frame, and in the end 3 * 12 = 36 have come.
    EXPECT_EQ(Enemies().size(), 5U);
    Step(3);
    EXPECT_EQ(Enemies().size(), 15U);
    RunFor(0.7);
    ASSERT_EQ(Enemies().size(), 36U);
    for (const EnemyController* enemy : Enemies()) EXPECT_NEAR(glm::length(enemy->GetSavedPosition()), 30, 0.11f);

    LevelController::Instance().CheatKillAllEnemies();
    // Dying enemies still keep their group in use; 0.6 s later they are gone.
    EXPECT_FALSE(group.IsIdle());
    RunFor(0.6);
    EXPECT_TRUE(group.IsIdle());
}

TEST_F(Group, MirrorsAChaserThatWouldAppearNearTheHero) {
    Send(ENEMY_SLIME_1, 1, 1, 10);
    Send(ENEMY_BAT_1, 1, 1, 10);
    // The bat keeps its spot at z = 10.1; the slime gets the opposite one.
    EXPECT_NEAR(Enemies()[0]->GetSavedPosition().z, -10.1f, 0.01f);
    EXPECT_NEAR(Enemies()[1]->GetSavedPosition().z, 10.1f, 0.01f);
}

TEST_F(Group, AtTheCapChasersWaitAWhileAndOthersComeAnyway) {
    Hero().CheatIHealth();
    // Asks for 500, more than the level takes, which brings it to its cap.
    Send(ENEMY_SLIME_1, 100, 5, 60);
    RunFor(2);
    ASSERT_FALSE(LevelController::Instance().CanAddEnemy());

    EnemyGroup& patient = Send(ENEMY_BRAIN_1, 1, 1, 30, 10);
    EnemyGroup& hasty = Send(ENEMY_SPIDER_1, 1, 1, 30, 0);
    EXPECT_EQ(Send(MINI_BOSS_SLIME, 1, 1, 30).Object().ChildCount(), 1);
    EXPECT_EQ(Send(ENEMY_BAT_1, 1, 1, 30).Object().ChildCount(), 1);
    // Past the hasty group's wave of 0 s but within the patient one's 10 s.
    RunFor(5.5);
    EXPECT_EQ(patient.Object().ChildCount(), 0);
    EXPECT_FALSE(patient.IsIdle());
    EXPECT_TRUE(hasty.IsIdle()) << "a group that gave up all its enemies still holds its place";

    for (int i = 0; i < 10; ++i) Kill(*Enemies()[i]);
    RunFor(1);
    EXPECT_EQ(patient.Object().ChildCount(), 1);
    EXPECT_EQ(hasty.Object().ChildCount(), 0);
}

TEST_F(Group, GivesUpTheRestWhenABossAppears) {
    Send(ENEMY_SLIME_1, 4, 12, 30).OnBossAppear();
    RunFor(1);
    // Of the 48 asked for, just the batch that came within Send is there.
    EXPECT_EQ(Enemies().size(), 5U);
}

class VerticalGroup : public Group {
protected:
    VerticalGroup() : Group({"vertical-story"}) {}
};

TEST_F(VerticalGroup, ComesFromAboveAndBelowAcrossTheArenaWhereverTheHeroIs) {
    // The reference point is put a full width to the side, yet the spots must stay within the
    // width around 0.
    const float width = EnvironmentManager::Instance().GetWidth();
    EnemyGroup::Send({.enemyType = ENEMY_BAT_1,
                      .groupCount = 60,
                      .radius = 30,
                      .positionRange = 4,
                      .referencePositionGetter = [width] { return Vec3(width, 0, 0); }});
    Step(61);
    ASSERT_EQ(Enemies().size(), 60U);
    std::set<std::pair<bool, bool>> quarters;
    for (const EnemyController* enemy : Enemies()) {
        const Vec3 spot = enemy->GetSavedPosition();
        EXPECT_LT(std::abs(spot.x), width);
        // Radius 30 plus up to the range of 4, with 0.11 to spare: 29.89 to 34.11.
        EXPECT_NEAR(std::abs(spot.z), 32, 2.11f);
        quarters.emplace(spot.x > 0, spot.z > 0);
    }
    EXPECT_EQ(quarters.size(), 4U);
}

} // namespace
