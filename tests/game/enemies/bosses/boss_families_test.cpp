/*
 * Fights one boss at a time and compares its phases, shots, marks and speed with expected numbers.
 * Fight sends the boss, waits until it has signed in and empties the shot log, so every time below
 * counts from the sign-in. ExpectLoop follows the boss from state to state, while RunTo goes to a
 * moment of the fight. Both run frames, so each check sees the fight where the step before left
 * it, and steps cannot change places without new numbers.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/enemies/bosses/armadillo/armadillo_boss.h"
#include "game/enemies/bosses/dragon_fly/dragon_fly_boss.h"
#include "game/enemies/bosses/fire_rock/fire_rock_boss.h"
#include "game/enemies/bosses/queen/queen_boss.h"
#include "game/enemies/bosses/seal/seal_boss.h"
#include "game/enemies/bosses/turtle_ball/turtle_ball_boss.h"
#include "tests/game/enemies/bosses/boss_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Bosses = BossTest;

// The speed as a multiple of the boss's base speed, so that 4 means a charge at four times its
// walk. The base speed must not be zero.
float SpeedFactorOf(const BossController& boss) {
    return glm::length(boss.Object().Get<Body>().velocity) / boss.SpeedBase();
}

} // namespace

TEST_F(Bosses, TheQueenFiresFourRingsAndCallsThreeOfChildren) {
    using enum QueenBoss::State;
    auto& queen = Fight<QueenBoss>(EnemyType::BOSS_QUEEN_1);
    // The attack starts after 0.25 + 3 + 0.25 = 3.5 seconds and ends at 4.7, so the four rings
    // below, from 3.71 to 4.61, all fall within it.
    ExpectLoop(
        queen,
        {{IDLE, 0.25}, {WALKING, 3}, {IDLE, 0.25}, {ATTACK, 1.2}, {IDLE, 0.25}, {SPAWN_ENEMY, 2.1}, {IDLE, 0.25}});
    EXPECT_THAT(Volleys(), ElementsAre(At(3.71, 15), At(4.01, 15), At(4.31, 15), At(4.61, 15)));
    // Fifteen shots share the circle evenly, and 360 / 15 = 24 degrees. Both shots belong to the
    // first ring.
    EXPECT_NEAR(Math::DeltaAngle(shots[1].yaw, shots[0].yaw), 24, 0.1);
    RunFor(1);
    EXPECT_THAT(InUse("enemy-queen-spider-1"), SizeIs(60));
}

TEST_F(Bosses, TheSecondQueenFiresASpiral) {
    Fight(EnemyType::BOSS_QUEEN_2);
    RunTo(10);
    // The wind-up takes the time of two shots, and each wait may run a frame over.
    EXPECT_THAT(shots, SizeIs(testing::AllOf(testing::Ge(24), testing::Le(28))));
    // The first shot leaves at 12 degrees and each later one 12 further: index 23 is expected at
    // 12 * 24 = 288.
    for (size_t index = 0; index < shots.size(); ++index)
        EXPECT_NEAR(Math::DeltaAngle(12 * float(index + 1), shots[index].yaw), 0, 0.1) << index;
    EXPECT_THAT(InUse("enemy-queen-spider-2"), SizeIs(60));
}

TEST_F(Bosses, ThePlantFiresThreeSeedsEachPeriodAndStaysRooted) {
    BossController& plant = Fight(EnemyType::BOSS_SHOOTER_PLANT_1);
    const Vec3 place = plant.Object().Position();
    // Its mouth glows just before a volley.
    const SceneObject& glow = *plant.Object().FindDescendant("Warning");
    RunTo(0.6);
    EXPECT_TRUE(glow.IsActiveSelf());
    // The first volley starts at 0.77, so the glow is looked at once on either side of it.
    RunTo(0.85);
    EXPECT_FALSE(glow.IsActiveSelf());
    RunTo(4.5);
    // The wide gap joins seeds that leave one after another, yet stays far below the 1.46 seconds
    // between volleys. A volley bears the time of its first seed.
    EXPECT_THAT(Volleys(0.3), ElementsAre(At(0.77, 3), At(2.23, 3), At(3.69, 3)));
    // The hero walks off for six seconds, which gives a boss that could follow him time to do so.
    host.input.ReportStick(Stick::LEFT, {0, 1});
    RunFor(6);
    EXPECT_LT(glm::distance(plant.Object().Position(), place), 0.1f);
}

TEST_F(Bosses, TheSecondPlantRepeatsTwoLinesAndAFan) {
    Fight(EnemyType::BOSS_SHOOTER_PLANT_2);
    // Two lines of three, a fan of five and another line make 3 + 3 + 5 + 3 = 14, so the run stops
    // just as the fourth volley is complete.
    ASSERT_TRUE(RunUntil([&] { return shots.size() == 14; }, 10));
    const auto volleys = Volleys(0.3);
    ASSERT_THAT(volleys, SizeIs(4));
    // The period is measured, not given, so the times below check how the volleys lie within it:
    // the first comes 0.47 of a period after the sign-in.
    const double period = volleys[1].time - volleys[0].time;
    EXPECT_THAT(volleys,
                ElementsAre(At(0.47 * period, 3), At(1.47 * period, 3), At(2.47 * period, 5), At(3.47 * period, 3)));
    EXPECT_NEAR(shots[1].time - shots[0].time, 0.2, 0.03);
    // Shots 6 to 10 are the fan, after the six seeds of the two lines. They spread from -40 to 40
    // degrees in steps of 20 about yaw 180, the way from the boss to where the hero started.
    for (int seed = 0; seed < 5; ++seed)
        EXPECT_NEAR(Math::DeltaAngle(180, shots[6 + seed].yaw), 20 * seed - 40, 1) << seed;
}

TEST_F(Bosses, TheArmadilloSweepsItsBeamsAndCharges) {
    using enum ArmadilloBoss::State;
    auto& boss = Fight<ArmadilloBoss>(EnemyType::BOSS_ARMADILLO_1);
    ExpectLoop(boss, {{IDLE, 0.5}, {RAGE, 1}});
    const auto beams = InUse("armadillo-projectile");
    ASSERT_THAT(beams, SizeIs(2));
    const float startYaw = Math::Yaw(beams[0]->Forward());
    // The spin lasts four seconds: 3.7 pass here, and the loop below expects the 0.3 that remain.
    // In that time a beam turns by about 118 degrees, still less than half a circle, so the signed
    // difference also tells the direction.
    RunFor(3.7);
    EXPECT_FLOAT_EQ(beams[0]->Child("Laser").LocalScale().z, 80);
    EXPECT_NEAR(Math::DeltaAngle(startYaw, Math::Yaw(beams[0]->Forward())), -118, 3);
    ExpectLoop(boss, {{SPIN_ATTAK, 0.3}, {IDLE, 0.5}, {WALK, 2.5}, {IDLE, 0.5}, {AIM, 1}});
    EXPECT_THAT(InUse("armadillo-projectile"), IsEmpty());
    // The charge is measured a tenth of a second in, so the loop below expects only the rest of
    // FAST_MOVE.
    RunFor(0.1);
    EXPECT_NEAR(SpeedFactorOf(boss), 4, 0.1);
    ExpectLoop(boss, {{FAST_MOVE, 0.65}, {IDLE, 0.5}, {WALK, 2.5}});
    // ExpectLoop returns in the frame in which WALK ends, when the body still has its walking
    // speed.
    EXPECT_NEAR(SpeedFactorOf(boss), 1, 0.1);
    ExpectLoop(boss, {{IDLE, 0.5}, {RAGE, 1}});

    // Beams that hang in its eyes go with it.
    ASSERT_THAT(InUse("armadillo-projectile"), SizeIs(2));
    Slay(boss);
    EXPECT_THAT(InUse("armadillo-projectile"), IsEmpty());
}

TEST_F(Bosses, TheSecondArmadillosBoltsFlyOnStraight) {
    Fight(EnemyType::BOSS_ARMADILLO_2);
    RunTo(2.5);
    const SceneObject& bolt = shots.at(0).use.Get()->Child("Laser");
    // The root of the shot marks where it was fired and its child flies on, so the line between
    // them must keep the yaw of the shot.
    EXPECT_NEAR(Math::DeltaAngle(shots[0].yaw, Math::Yaw(bolt.Position() - shots[0].position)), 0, 0.1);
    EXPECT_GT(glm::distance(bolt.Position(), shots[0].position), 8);
    RunTo(10);
    // The log sees a bolt when it has left the eye.
    EXPECT_THAT(Volleys(), ElementsAre(At(1.5, 2), At(2.3, 2), At(3.1, 2), At(3.9, 2), At(4.7, 2)));
    EXPECT_THAT(InUse("armadillo-projectile"), IsEmpty());
}

TEST_F(Bosses, TheDragonfliesDartThriceAndBlastOnce) {
    using enum DragonFly::State;
    for (const EnemyType type : {EnemyType::BOSS_DRAGON_FLY_1, EnemyType::BOSS_DRAGON_FLY_2}) {
        auto& boss = Fight<DragonFly>(type, 8);
        const SceneObject& poweredCane = *boss.Object().FindDescendant("PoweredCane");
        ExpectLoop(boss, {{IDLE, 0.5}});
        for (int dart = 0; dart < 3; ++dart) {
            ExpectLoop(boss, {{AIM, 0.983}});
            // As with the armadillo, the tenth of a second spent here is missing from the 0.784
            // that FAST_MOVE has left.
            RunFor(0.1);
            EXPECT_NEAR(SpeedFactorOf(boss), 1.8, 0.05);
            ExpectLoop(boss, {{FAST_MOVE, 0.784}, {IDLE, 0.383}});
        }
        ExpectLoop(boss, {{WALK, 2}, {IDLE, 1.05}});
        EXPECT_TRUE(poweredCane.IsActiveSelf());
        // Neither the darts nor the walk may fire, so the single shot found after the wand belongs
        // to it.
        EXPECT_THAT(shots, IsEmpty());
        ExpectLoop(boss, {{WAND, 1.05}, {IDLE, 0.8}, {AIM, 0.983}});
        EXPECT_FALSE(poweredCane.IsActiveSelf());
        EXPECT_THAT(shots, SizeIs(1));
        EXPECT_THAT(InUse("projectile-boss-dragon-fly"), IsEmpty());
        // The next type must fight alone. Its own sign-in then clears the log of this one's shot.
        Slay(boss);
    }
}

TEST_F(Bosses, TheFireRockThrowsThriceAndFansThriceWhileItsPooledTwinKeepsStill) {
    // This leaves the first rock idle in the pool. If it acted there, its shots would enter the
    // log too, and the check of the ids for "-2" would find them.
    Slay(Fight(EnemyType::BOSS_FIRE_ROCK_1));
    using enum FireRockBoss::State;
    auto& boss = Fight<FireRockBoss>(EnemyType::BOSS_FIRE_ROCK_2);
    ExpectLoop(boss, {{IDLE, 0.5}, {WALK, 1}});
    // A whole round is 3 single rocks and 3 fans of 14, which makes 45. The 46th shot opens the
    // next round and is the last 1 in the counts.
    ASSERT_TRUE(RunUntil([&] { return shots.size() > 45; }, 30));
    const auto volleys = Volleys();
    std::vector<int> counts;
    for (const Volley& volley : volleys) counts.push_back(volley.count);
    EXPECT_THAT(counts, ElementsAre(1, 1, 1, 14, 14, 14, 1));
    // Between two fans it rests for a second and walks for another, and each fan takes its clip as long.
    const double fanPeriod = volleys.at(4).time - volleys[3].time;
    EXPECT_GT(fanPeriod, 2);
    EXPECT_NEAR(volleys[5].time - volleys[4].time, fanPeriod, 0.05);
    for (const Shot& shot : shots) EXPECT_TRUE(shot.id.ends_with("-2")) << shot.id;
    // Shots 0 to 2 are the single rocks, so 3 and 4 are neighbours in the first fan.
    EXPECT_NEAR(Math::DeltaAngle(shots[3].yaw, shots[4].yaw), 15, 0.1);
    // Every earlier mark has gone with its rock, and a rock that is thrown again starts from the hand.
    EXPECT_THAT(InUse("seal-boss-projectile-aiming-area"), SizeIs(1));
    EXPECT_GT(shots.back().use.Get()->Child("Rotary").Position().y, 3);

    // The boss dies while its latest rock is still marked on the ground, and the mark must go too.
    Slay(boss);
    EXPECT_THAT(InUse("seal-boss-projectile-aiming-area"), IsEmpty());
}

TEST_F(Bosses, TheSealSpitsAheadAndItsTrailEndsWithIt) {
    auto& seal = Fight<SealBoss>(EnemyType::BOSS_SEAL_1);
    // The targets are known before anything is spat: they appear at 4.14, and the volley follows
    // at 5.
    ASSERT_TRUE(RunUntil([&] { return !seal.GetPoisonPositions().empty(); }, 5));
    EXPECT_NEAR(FightTime(), 4.14, 0.05);
    EXPECT_THAT(InUse("seal-boss-projectile-aiming-area"), SizeIs(9));
    for (const Vec3& target : seal.GetPoisonPositions()) {
        const Vec3 offset = target - seal.Object().Position();
        // Each target lies between 3.9 and 9.1 from the seal, and at most 56 degrees to either
        // side of where it faces.
        EXPECT_NEAR(glm::length(offset), 6.5, 2.6);
        EXPECT_LE(Math::Angle(offset, seal.Direction()), 56);
    }
    Hero().Object().SetPosition({20, 0, 50});
    RunTo(8);
    EXPECT_THAT(InUse("purple-poison"), SizeIs(9));
    EXPECT_TRUE(InUse("purple-poison")[0]->HasTag("Poison"));
    EXPECT_THAT(InUse("seal-boss-projectile-aiming-area"), IsEmpty());
    EXPECT_THAT(InUse("poison-bubble-purple"), SizeIs(testing::Ge(12)));
    RunTo(10.5);
    EXPECT_THAT(Volleys(), ElementsAre(At(5, 9), At(10, 9)));

    Slay(seal);
    // InUse compares the start of an id, so this finds the bubbles of the trail. The puddles' id,
    // "purple-poison", begins otherwise.
    EXPECT_THAT(InUse("poison-"), IsEmpty());
}

TEST_F(Bosses, TheSecondSealRingsWhereTheHeroStood) {
    Fight(EnemyType::BOSS_SEAL_2);
    RunTo(2.5);
    // The hero steps aside half a second before the first volley. The puddles must still lie at
    // one distance from the origin, where he stood; a ring about his new place would vary by up to
    // 3 either way.
    Hero().Object().SetPosition({3, 0, 0});
    RunTo(6.2);
    EXPECT_THAT(Volleys(), ElementsAre(At(3, 20), At(6, 20)));
    const auto puddles = InUse("green-poison");
    ASSERT_THAT(puddles, SizeIs(20));
    const float radius = glm::length(puddles[0]->Position());
    EXPECT_NEAR(radius, 22, 2);
    for (const SceneObject* puddle : puddles) EXPECT_NEAR(glm::length(puddle->Position()), radius, 0.01);
}

TEST_F(Bosses, TheTurtleSlamsThriceAndRolls) {
    using enum TurtleBallBoss::State;
    auto& turtle = Fight<TurtleBallBoss>(EnemyType::BOSS_TURTLE_BALL_1);
    // A trigger a little larger than its body meets the hero and the wall.
    const SceneObject& ram = turtle.Object().Child("Ram");
    EXPECT_EQ(ram.GetLayer().Name(), "Ram");
    EXPECT_GT(ram.Get<SphereCollider>().radius, turtle.Object().Get<SphereCollider>().radius);
    ExpectLoop(turtle, {{IDLE, 0.25}, {WALKING, 2}, {IDLE, 0.25}, {SLAMMING, 4.5}, {IDLE, 0.25}});
    EXPECT_EQ(host.audio.PlaysOf("stomp").count, 3);
    // A zigzag toward the hero that ends at the wall, 36 from where the turtle appeared.
    EXPECT_NEAR(shots.at(0).position.z - shots.at(1).position.z, 1.6, 0.01);
    EXPECT_NEAR(std::abs(shots[0].position.x - shots[1].position.x), 3.2, 0.01);
    const auto nearest = std::ranges::min(shots, {}, [](const Shot& shot) { return shot.position.z; });
    // The wall stands at 24 - 36 = -12, so the shot that came farthest may lie between -12 and
    // -10.4.
    EXPECT_NEAR(nearest.position.z, 24 - 36 + 0.8, 0.8);

    const double curled = FightTime();
    RunFor(1.5);
    EXPECT_NEAR(SpeedFactorOf(turtle), 2, 0.1);
    EXPECT_FALSE(turtle.Object().Child("Model/RolledOutBoss").IsActiveSelf());
    // Rolling takes eight seconds from the moment of curling up, less what the checks above have
    // used.
    ExpectLoop(turtle, {{ROLLING, 8 - (FightTime() - curled)}, {IDLE, 0.25}, {WALKING, 2}});
    EXPECT_TRUE(turtle.Object().Child("Model/RolledOutBoss").IsActiveSelf());
    EXPECT_THAT(InUse("projectile-boss-turtle-ball"), IsEmpty());
    // After 0.25 seconds of idling the next slam begins, and 1.25 seconds of it bring one stomp.
    // The count runs on from the earlier three.
    RunFor(1.5);
    EXPECT_EQ(host.audio.PlaysOf("stomp").count, 4);
}

TEST_F(Bosses, TheSecondTurtleRaisesThreeLines) {
    Fight(EnemyType::BOSS_TURTLE_BALL_2);
    ASSERT_TRUE(RunUntil([&] { return shots.size() >= 6; }, 5));
    const float angles[] = {0, 35, -35};
    for (int line = 0; line < 3; ++line) {
        const Vec3 step = Math::Flat(shots[line + 3].position - shots[line].position);
        EXPECT_NEAR(glm::length(step), 3.7, 0.01);
        EXPECT_NEAR(Math::DeltaAngle(180, Math::Yaw(step)), angles[line], 0.1);
    }
}
