// The weapons that act away from the hero: drones, strikes, balls, fires, black holes and turrets.
#include "engine/app/time.h"
#include "engine/physics/body.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/story_manager.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "tests/game/skills/weapon_test.h"

namespace {

using testing::Each;
using testing::FloatNear;
using testing::IsEmpty;
using testing::SizeIs;

// Longer than a test lasts: as a cooldown it limits a weapon to one cycle, as a duration it keeps
// a shot out to the end.
constexpr float NEVER = 1000; // seconds

// Out and Await find objects by their pool id, whichever weapon sent them, while AwaitShots and
// ShotsOf take the weapon.
class AreaWeaponRules : public WeaponTest {
protected:
    // The objects of that pool entry that are out.
    static std::vector<SceneObject*> Out(std::string_view id) {
        std::vector<SceneObject*> found;
        for (const auto* object : ProjectileGenerator::Instance().Object().FindAllInChildren<ReusableObject>()) {
            if (object->Id() == id) found.push_back(&object->Object());
        }
        return found;
    }
    SceneObject& Await(std::string_view id) {
        // The result of the wait is not needed: if nothing comes within 10 seconds, at(0) throws
        // and the test fails instead of using an object that is not there.
        RunUntil([&] { return !Out(id).empty(); }, 10);
        return *Out(id).at(0);
    }
    static float Gap(Vec3 a, Vec3 b) { return glm::length(Math::Flat(a - b)); }
    static std::vector<float> DistancesFrom(Vec3 point, const std::vector<SceneObject*>& objects) {
        std::vector<float> distances;
        for (const SceneObject* object : objects) distances.push_back(Gap(object->Position(), point));
        return distances;
    }
    // Leaves a corridor along z.
    static void NarrowArena(float halfWidth) {
        // Works on a copy of the current arena, so settings other than type and width stay as they
        // are. Positions on x then run from -halfWidth to halfWidth, and a negative value leaves
        // no room at all.
        Environment arena = EnvironmentManager::Instance().GetEnvironment();
        arena.areaType = AreaType::VERTICAL;
        arena.width = halfWidth;
        EnvironmentManager::Instance().SetEnvironment(arena);
    }
    // The drone and the grenade take back what they have in the air when a stat changes, while
    // evolved turrets keep their units.
    void ChangeAStat() {
        Skills().UpgradeTo(BoosterType::WEAPON_DAMAGE, 1);
        Step();
    }
    // The count runs on over the whole test, so later checks compare it with an earlier count.
    int Plays(std::string_view sound) { return host.audio.PlaysOf(std::string(sound)).count; }
};

TEST_F(AreaWeaponRules, ADroneSpreadsItsBombsOverTheDurationNearItsAimingPoint) {
    const WeaponController& drone =
        Arm(WeaponType::DRONE, {{NUMBER, 3}, {DURATION, 1.5f}, {COOLDOWN, 1}, {RANGE, 7}, {SIZE, 2}, {SPEED, 0.5f}});
    const SceneObject& aim = *drone.Object().FindDescendant("AimingPoint");
    const SceneObject& body = Await("drone-model").Child("Model");
    AwaitShots(drone, 1);
    const double start = Time::Now();
    // Three bombs over 1.5 seconds leave 0.5 seconds apart, at 0, 0.5 and 1. The next cycle begins
    // after duration and cooldown, 1.5 + 1 = 2.5 seconds, and starts at the right launcher again,
    // although the last bomb also left from there.
    const std::pair<double, const char*> BOMBS[] = {
        {0, "RightSpawnPosition"}, {0.5, "LeftSpawnPosition"}, {1, "RightSpawnPosition"}, {2.5, "RightSpawnPosition"}};
    for (size_t count = 0; const auto& [time, launcher] : BOMBS) {
        const SceneObject* bomb = AwaitShots(drone, ++count).back();
        EXPECT_NEAR(Time::Now() - start, time, 0.08);
        EXPECT_LT(Gap(bomb->Position(), body.Child(launcher).Position()), 0.3);
        EXPECT_NEAR(Gap(aim.Position(), Vec3(0)), 7, 0.01);
        EXPECT_LT(Gap(Out("drone-aiming-area").back()->Position(), aim.Position()), 2.2);
    }
    // Taking the bombs back must remove their markers too and must not count as a landing. No bomb
    // has come down before this either, so the impact sound has not played at all.
    ChangeAStat();
    EXPECT_THAT(Out("drone-aiming-area"), IsEmpty());
    EXPECT_EQ(Plays("drone-projectile-impact"), 0);
}

TEST_F(AreaWeaponRules, TheEvolvedDroneAndGrenadeBringTheirOwnLooks) {
    Arm(WeaponType::EVO_DRONE, {{NUMBER, 1}});
    for (const char* id : {"evo-drone-model", "evo-drone-aiming-area"}) Await(id);
    EXPECT_THAT(Out("drone-aiming-area"), IsEmpty());
    Arm(WeaponType::EVO_SOLAR_GRENADE, {{NUMBER, 1}});
    Await("evo-solar-grenade-projectile");
    EXPECT_THAT(Out("solar-grenade-projectile"), IsEmpty());
}

TEST_F(AreaWeaponRules, ABombHitsWhatStandsOnItsSpotAndTakesItsMarkerAlong) {
    Arm(WeaponType::DRONE, {{NUMBER, 1}, {COOLDOWN, NEVER}, {HEALTH, 100}});
    // The marker is out before the bomb lands, so the dummy can be put on the spot in time. With
    // one bomb and an endless cooldown, one hit is the whole count and no second marker can
    // appear.
    const EnemyController& dummy = PlaceDummy(Math::Flat(Await("drone-aiming-area").Position()));
    RunFor(2);
    EXPECT_EQ(HitsOn(dummy), 1);
    EXPECT_THAT(Out("drone-aiming-area"), IsEmpty());
    EXPECT_THAT(Out("drone-projectile"), IsEmpty());
}

TEST_F(AreaWeaponRules, TheEvolvedDroneFiresFourPairsOfLasersThatHitHarderThanBombs) {
    constexpr std::string_view BEAM = "evo-drone-laser-projectile";
    Arm(WeaponType::EVO_DRONE, {{NUMBER, 0}, {DURATION, 6}, {COOLDOWN, NEVER}, {DAMAGE, 2}});
    const SceneObject& beam = Await(BEAM);
    RunFor(0.6);
    EXPECT_THAT(Out(BEAM), SizeIs(2));
    const EnemyController& dummy = PlaceDummy(beam.FindDescendant("LaserImpact")->Position());
    RunFor(0.8);
    EXPECT_THAT(HitsOn(dummy), testing::AnyOf(5, 10)) << "one beam or both";
    EXPECT_THAT(Out(BEAM), IsEmpty());
    // This is 5.8 seconds after the first beam: the volleys at 0, 2 and 4 have sounded and the
    // fourth is due at 6. Five more seconds show that no fifth follows.
    RunFor(4.4);
    EXPECT_EQ(Plays("drone-laser"), 3);
    RunFor(5);
    EXPECT_EQ(Plays("drone-laser"), 4);
}

TEST_F(AreaWeaponRules, TheLaserVolleysSpreadOverTheDurationButNeverOverlapABeamsLife) {
    // Four volleys leave three gaps. A duration of 6 gives 6 / 3 = 2 seconds; a duration of 3
    // would give 1, so the spacing is held at 1.325 and an error is logged.
    const struct {
        float duration;
        double spacing; // seconds between two volleys
        bool complains;
    } CASES[] = {{6, 2, false}, {3, 1.325, true}};
    for (const auto& [duration, spacing, complains] : CASES) {
        SCOPED_TRACE(duration);
        Arm(WeaponType::EVO_DRONE, {{NUMBER, 0}, {DURATION, duration}, {COOLDOWN, NEVER}});
        // The first case has left its own sounds in the count, so each case measures from here.
        const int before = Plays("drone-laser");
        ASSERT_TRUE(RunUntil([&] { return Plays("drone-laser") > before; }, 10));
        const double first = Time::Now();
        for (int volley = 1; volley < 4; ++volley) {
            ASSERT_TRUE(RunUntil([&] { return Plays("drone-laser") > before + volley; }, 5));
            EXPECT_NEAR(Time::Now() - first, volley * spacing, 0.05);
        }
        EXPECT_FALSE(RunUntil([&] { return Plays("drone-laser") > before + 4; }, 5)) << "four volleys a cycle";
        EXPECT_EQ(TakeErrors(), complains ? std::vector<std::string>{"Invalid input"} : std::vector<std::string>{});
    }
}

TEST_F(AreaWeaponRules, OrbitalStrikesFallOnDifferentTargetsAndHitOnceWhenTheBeamArrives) {
    // If both strikes chose the same dummy, the counts would be 2 and 0. One hit on each shows
    // that the targets differ.
    const EnemyController& left = PlaceDummy({-6, 0, 5});
    const EnemyController& right = PlaceDummy({6, 0, 5});
    Arm(WeaponType::ORBITAL_STRIKE, {{NUMBER, 2}, {INTERVAL, 0}, {RANGE, 1}, {DURATION, 2}, {COOLDOWN, 0.5f}});
    Await("orbital-strike-laser");
    EXPECT_THAT(Out("orbital-strike-laser"), SizeIs(2));
    RunFor(0.2);
    EXPECT_EQ(HitsOn(left) + HitsOn(right), 0);
    // At 2.35 seconds the DURATION of 2 is over, and the cooldown of 0.5 still holds back the next
    // pair, which would spoil the counts.
    RunFor(2.15);
    EXPECT_EQ(HitsOn(left), 1);
    EXPECT_EQ(HitsOn(right), 1);
    EXPECT_THAT(Out("orbital-strike-laser"), IsEmpty());
}

TEST_F(AreaWeaponRules, AnEvolvedStrikeSpiralsSixAreasInOnItsTarget) {
    constexpr Vec3 CENTRE{1, 0, 9};
    const EnemyController& dummy = PlaceDummy(CENTRE);
    const WeaponController& strike =
        Arm(WeaponType::EVO_ORBITAL_STRIKE, {{NUMBER, 1}, {DURATION, 2}, {COOLDOWN, NEVER}, {SPEED, 1}, {RANGE, 1}});
    const auto areas = AwaitShots(strike, 6);
    EXPECT_THAT(DistancesFrom(CENTRE, areas), Each(FloatNear(6, 0.2f)));
    const Vec3 before = areas[0]->Position() - CENTRE;
    RunFor(0.5);
    EXPECT_NEAR(Math::Angle(before, areas[0]->Position() - CENTRE), 90, 4);
    // A quarter of the 2 seconds has passed, so 0.75 remains, and the distance shrinks with its
    // square: 6 * 0.75 * 0.75 = 3.375.
    EXPECT_THAT(DistancesFrom(CENTRE, areas), Each(FloatNear(6 * 0.75f * 0.75f, 0.2f)));
    RunFor(1.7);
    EXPECT_EQ(HitsOn(dummy), 6);
    EXPECT_EQ(ProjectileGenerator::Instance().Object().ChildCount(), 0);
}

TEST_F(AreaWeaponRules, AQuantumBallBouncesBetweenAnEnemyAndTheEdgeOfTheScreenUntilItsTimeIsUp) {
    const EnemyController& dummy = PlaceDummy({0, 0, 8});
    const WeaponController& weapon =
        Arm(WeaponType::QUANTUM_BALL, {{NUMBER, 1}, {HEALTH, 1}, {SPEED, 30}, {DURATION, 6}, {COOLDOWN, NEVER}});
    const SceneObject& ball = *AwaitShots(weapon, 1)[0];
    // A reference into the body, so the conditions below see the velocity change as the game runs.
    const Vec3& velocity = ball.Get<Body>().velocity;
    ASSERT_TRUE(RunUntil([&] { return velocity.z < 0; }, 1));
    EXPECT_EQ(HitsOn(dummy), 1);
    ASSERT_TRUE(RunUntil([&] { return velocity.z > 0; }, 2));
    // ScreenSize is measured from the middle of the screen to its edge, so this edge lies at minus
    // its z.
    EXPECT_NEAR(ball.Position().z, -CameraManager::Instance().ScreenSize().z, 2);
    EXPECT_NEAR(glm::length(velocity), 30, 0.01);
    RunFor(5);
    // Three hits with a HEALTH of 1 show that a hit does not use the ball up; it flies on until
    // its DURATION of 6 is over.
    EXPECT_EQ(HitsOn(dummy), 3);
    EXPECT_THAT(ShotsOf(weapon), IsEmpty());
}

TEST_F(AreaWeaponRules, AQuantumBallBeyondAnEdgeAlwaysHeadsBackIn) {
    const WeaponController& weapon =
        Arm(WeaponType::QUANTUM_BALL, {{NUMBER, 1}, {SPEED, 10}, {DURATION, NEVER}, {COOLDOWN, NEVER}});
    SceneObject& ball = *AwaitShots(weapon, 1)[0];
    Vec3& velocity = ball.Get<Body>().velocity;
    const Vec3 corner = CameraManager::Instance().ScreenSize();

    ball.SetPosition({corner.x + 3, 0, 0});
    // The ball is outside but already flying inwards on x. Turning it round just for being beyond
    // the edge would send it away again, so its direction has to count as well.
    velocity = {-6, 0, 8};
    Step(3);
    EXPECT_LT(velocity.x, 0) << "overtaken by the edge";

    // The velocity on z still points outwards from the step before. The second edge must turn the
    // ball even though it is still outside on x.
    ball.SetPosition({corner.x + 3, 0, corner.z + 1});
    Step(3);
    EXPECT_LT(velocity.z, 0) << "past a second edge before it was back";
}

// Templates may call these from their own events.
TEST_F(AreaWeaponRules, AQuantumBallCanBeTurnedByAPointAndStoppedByItsTemplate) {
    for (const WeaponType type : {WeaponType::QUANTUM_BALL, WeaponType::EVO_QUANTUM_BALL}) {
        SCOPED_TRACE(EnumName(type));
        const WeaponController& weapon = Arm(type, {{NUMBER, 1}, {SPEED, 10}, {DURATION, 0.5f}, {COOLDOWN, 0.2f}});
        SceneObject& ball = *AwaitShots(weapon, 1)[0];
        const Vec3& velocity = ball.Get<Body>().velocity;
        const SceneObject& rotary = *ball.FindDescendant("Rotary");

        // The action takes its arguments as std::any, here two points. It has to set the facing
        // and the velocity together, because the ball goes on flying the way it faces.
        const std::array<std::any, 2> wall{Vec3{3, 0, 9}, Vec3{3, 0, 5}};
        ASSERT_TRUE(ball.CallAction("Reflect", wall));
        EXPECT_NEAR(ball.EulerAngles().y, 90, 0.01);
        EXPECT_NEAR(glm::distance(velocity, Math::Heading(90) * 10.0f), 0, 0.01);
        Step(2);
        EXPECT_NEAR(glm::distance(velocity, Math::Heading(90) * 10.0f), 0, 0.01) << "it flies on as it faces";

        // OnDeath stops the ball where it is and switches off its Rotary child. Balls are pooled,
        // so the next one has to switch the child on again and get a new velocity.
        ASSERT_TRUE(ball.CallAction("OnDeath"));
        const Vec3 stoppedAt = ball.Position();
        Step(5);
        EXPECT_EQ(ball.Position(), stoppedAt);
        EXPECT_FALSE(rotary.IsActiveSelf());

        ASSERT_TRUE(RunUntil([&] { return ShotsOf(weapon).empty(); }, 1));
        const SceneObject& next = *AwaitShots(weapon, 1)[0];
        EXPECT_TRUE(next.FindDescendant("Rotary")->IsActiveSelf()) << "a ball from the pool spins again";
        EXPECT_GT(glm::length(next.Get<Body>().velocity), 0);
    }
}

TEST_F(AreaWeaponRules, GrenadesLandOnACircleAndTheirFiresHitTwiceASecond) {
    const WeaponController& weapon =
        Arm(WeaponType::SOLAR_GRENADE,
            {{NUMBER, 4}, {INTERVAL, 0}, {RANGE, 7}, {SIZE, 1}, {DURATION, 2.2f}, {COOLDOWN, 2}});
    Await("solar-grenade-projectile");
    // The weapon's shots are the fires, which already lie at their landing points while the
    // grenades are still in the air. Four of them share the circle evenly, 360 / 4 = 90 degrees
    // apart.
    const auto fires = ShotsOf(weapon);
    ASSERT_THAT(fires, SizeIs(4));
    EXPECT_THAT(DistancesFrom(Vec3(0), fires), Each(FloatNear(7, 0.01f)));
    EXPECT_NEAR(Math::Angle(fires[0]->Position(), fires[1]->Position()), 90, 0.1);
    const EnemyController& dummy = PlaceDummy(fires[0]->Position());
    RunFor(0.6);
    EXPECT_EQ(HitsOn(dummy), 0);
    // A fire of 2.2 seconds that hits every 0.5 seconds has time for 4 hits.
    RunFor(2.3);
    EXPECT_EQ(HitsOn(dummy), 4);
    EXPECT_THAT(Out("solar-grenade-projectile"), IsEmpty());

    AwaitShots(weapon, 4);
    // From here the count must stand still. The grenades are still in the air 0.3 seconds later,
    // and both a stat change and the end of the run have to cancel their landing.
    const int landings = Plays("weapon-solar-grenade-break");
    RunFor(0.3);
    ChangeAStat();
    RunFor(0.5);
    EXPECT_EQ(Plays("weapon-solar-grenade-break"), landings) << "a grenade that is taken back never lands";

    Await("solar-grenade-projectile");
    EventManager::Call<Events::GameState::GameEnd>();
    RunFor(1);
    EXPECT_EQ(Plays("weapon-solar-grenade-break"), landings) << "nor does one that outlasts its run";
    EXPECT_FALSE(HasLogged("cannot start"));
}

TEST_F(AreaWeaponRules, ABlackHoleOpensAtTheFirstEnemyHurtsItsMiddleAndPullsItsRim) {
    const EnemyController& struck = PlaceDummy({0, 0, -9});
    // This one starts 4.4 from the centre, where it is pulled but not hurt at first; it takes hits
    // once it has been drawn further in.
    const EnemyController& onRim = PlaceDummy({4.4f, 0, -9});
    Arm(WeaponType::VOID_GUN, {{SIZE, 4}, {RANGE, 20}, {DURATION, 2}, {COOLDOWN, NEVER}});
    const SceneObject& hole = Await("s-grade-black-hole");
    EXPECT_LT(Gap(hole.Position(), {0, 0, -9}), 0.05);
    EXPECT_THAT(Out("s-grade-projectile"), IsEmpty());
    RunFor(0.22);
    EXPECT_EQ(HitsOn(onRim), 0);
    RunFor(2.1);
    EXPECT_NEAR(HitsOn(struck), 10, 1);
    EXPECT_GT(HitsOn(onRim), 0);
    EXPECT_LT(Gap(onRim.Object().Position(), {0, 0, -9}), 2.5);
    EXPECT_THAT(Out("s-grade-black-hole"), IsEmpty());
}

TEST_F(AreaWeaponRules, ABlackHoleStaysInsideTheArenaAndLetsGoWhenItEnds) {
    NarrowArena(4);
    PlayerController::Instance().Object().SetPosition({3, 0, 0});
    Arm(WeaponType::VOID_GUN, {{SIZE, 3}, {RANGE, 10}, {DURATION, 5}, {COOLDOWN, NEVER}});
    SceneObject& hole = Await("s-grade-black-hole");
    // The hole has to fit in whole: the arena ends at x = 4 and the SIZE is 3, so the centre stops
    // at 4 - 3 = 1, although the hero stands at x = 3. With no enemy to meet, it opens at the full
    // RANGE of 10.
    EXPECT_FLOAT_EQ(hole.Position().x, 1);
    EXPECT_NEAR(hole.Position().z, -10, 0.6);

    RunFor(0.3);
    const Body& held = PlaceDummy(hole.Position() - Math::RIGHT * 3.0f).Object().Get<Body>();
    RunFor(0.15);
    EXPECT_GT(glm::length(held.velocity), 1);
    // Takes the hole away long before its 5 seconds are up. The enemies it holds must be let go
    // then too, or they would keep the velocity it gave them.
    LevelPool::Instance().Recycle(hole);
    RunFor(0.2);
    EXPECT_LT(glm::length(held.velocity), 0.1);
}

TEST_F(AreaWeaponRules, AnEvolvedBlackHoleDropsTenMeteoritesRoundItself) {
    Arm(WeaponType::EVO_VOID_GUN, {{SIZE, 3}, {RANGE, 12}, {DURATION, 3}, {COOLDOWN, NEVER}});
    const Vec3 centre = Await("s-grade-black-hole").Position();
    // The meteorite object is at its landing point as soon as it is out, so the dummy can be put
    // there in time; the impact follows between 0.25 and 0.4 seconds later.
    const Vec3 landing = Await("evo-s-grade-meteorite").Position();
    EXPECT_NEAR(Gap(landing, centre), 5.5, 0.01);
    const EnemyController& dummy = PlaceDummy(landing);
    RunFor(0.25);
    EXPECT_EQ(HitsOn(dummy), 0);
    RunFor(0.15);
    EXPECT_EQ(HitsOn(dummy), 1);
    RunFor(4);
    EXPECT_EQ(Plays("weapon-meteorite-impact"), 10);
    EXPECT_THAT(Out("evo-s-grade-meteorite"), IsEmpty());
}

TEST_F(AreaWeaponRules, InABossFightStrikesFallRoundTheBossAndBlackHolesPullNobody) {
    // Moves the story's clock far ahead, so that the boss appears without a whole run being
    // played.
    StoryManager::Instance().CheatTime(3600);
    ASSERT_TRUE(RunUntil([] { return ProjectileGenerator::Instance().GetBoss() != nullptr; }, 10));
    SceneObject& boss = *ProjectileGenerator::Instance().GetBoss();
    boss.SetPosition({0, 0, 9});
    const EnemyController& dummy = PlaceDummy({0, 0, -7});

    Arm(WeaponType::ORBITAL_STRIKE, {{NUMBER, 5}, {INTERVAL, 0}, {COOLDOWN, NEVER}});
    Await("orbital-strike-laser");
    // The dummy at z = -7 could be a target as well, but the strikes have to fall near the boss at
    // z = 9.
    EXPECT_THAT(DistancesFrom(boss.Position(), Out("orbital-strike-laser")), Each(testing::Le(2.1f)));

    Arm(WeaponType::VOID_GUN, {{RANGE, 20}, {DURATION, 5}, {COOLDOWN, NEVER}});
    const SceneObject& hole = Await("s-grade-black-hole");
    RunFor(0.3);
    dummy.Object().SetPosition({2, 0, -7});
    RunFor(0.3);
    EXPECT_LT(Gap(dummy.Object().Position(), {2, 0, -7}), 0.05);
    EXPECT_LT(Gap(hole.Position(), {2, 0, -7}), 0.05) << "the hole follows instead";

    // The boss object is gone while the story still says that a boss is active. That flag alone
    // must not send the strikes to a boss; they need the object itself to aim at.
    LevelPool::Instance().Recycle(boss);
    ASSERT_TRUE(StoryManager::Instance().IsBossActive());
    Arm(WeaponType::ORBITAL_STRIKE, {{NUMBER, 1}, {COOLDOWN, NEVER}});
    RunUntil([&] { return !Out("orbital-strike-laser").empty(); }, 10);
    EXPECT_THAT(DistancesFrom(dummy.Object().Position(), Out("orbital-strike-laser")), Each(testing::Lt(0.1f)))
        << "a boss that has gone leaves the strikes to their targets";
}

TEST_F(AreaWeaponRules, ASpikyBallLeapsOntoATargetAndComesBackFromOffTheScreen) {
    SceneObject& ball = *AwaitShots(Arm(WeaponType::SPIKY_BALL, {{NUMBER, 1}, {SIZE, 1}, {COOLDOWN, 1}}), 1)[0];
    const EnemyController& dummy = PlaceDummy(Math::Flat(ball.Position()) + Math::FORWARD * 7.0f);
    // At 1.4 seconds the ball is high in its leap, and at 1.9 it is down on the dummy.
    RunFor(1.4);
    EXPECT_NEAR(ball.Position().y, 13, 0.2);
    RunFor(0.5);
    EXPECT_LT(Gap(ball.Position(), dummy.Object().Position()), 0.05);
    EXPECT_EQ(HitsOn(dummy), 1);

    // The ball has to come in from one unit beyond the edge instead of flying back from x = 100.
    // After 1.8 seconds it is expected 8 - 1.8 = 6.2 inside that line.
    ball.SetPosition({100, 1, 0});
    RunFor(1.8);
    const float edge = CameraManager::Instance().ScreenSize().x + 1;
    EXPECT_NEAR(ball.Position().x, edge + 1.8 - 8, 0.6);
}

TEST_F(AreaWeaponRules, AnEvolvedSpikyBallFiresEightWeakPiercingSpikesAsItLands) {
    constexpr std::string_view SPIKE = "evo-spiky-ball-spike-projectile";
    const WeaponController& weapon = Arm(WeaponType::EVO_SPIKY_BALL, {{NUMBER, 1}, {COOLDOWN, 3}, {DAMAGE, 100}});
    const SceneObject& landed = *AwaitShots(weapon, 1)[0];
    PlaceDummy(Math::Flat(landed.Position()) - Math::FORWARD * 4.0f);
    Await(SPIKE);
    EXPECT_THAT(Out(SPIKE), SizeIs(8));
    const Vec3 ball = Math::Flat(landed.Position());
    // These two are placed once the spikes are out and stand in the same direction, 7 and 11 from
    // the ball, so the spike that reaches the far one has passed through the near one.
    const EnemyController& near = PlaceDummy(ball + Math::FORWARD * 7.0f);
    const EnemyController& far = PlaceDummy(ball + Math::FORWARD * 11.0f);
    RunFor(2);
    EXPECT_EQ(HitsOn(near), 5);
    EXPECT_EQ(HitsOn(far), 5);
    EXPECT_THAT(Out(SPIKE), IsEmpty());
}

TEST_F(AreaWeaponRules, TurretsRiseInsideTheArenaAndFireOnlyAtTargets) {
    NarrowArena(5);
    const WeaponController& weapon =
        Arm(WeaponType::TURRET, {{NUMBER, 4}, {INTERVAL, 0.5f}, {DURATION, 5}, {COOLDOWN, NEVER}, {HEALTH, 1}});
    const auto units = AwaitShots(weapon, 4);
    // A ring of about 9 round the hero reaches beyond an arena that ends at 5 on either side, so
    // the x of the units is checked as well.
    EXPECT_THAT(DistancesFrom(Vec3(0), units), Each(FloatNear(9, 0.51f)));
    for (const SceneObject* unit : units) EXPECT_LE(std::abs(unit->Position().x), 5);
    RunFor(2);
    EXPECT_EQ(Plays("weapon-turret-shot"), 0);

    const EnemyController& dummy = PlaceDummy({0, 0, 3});
    RunFor(4);
    // Four turrets with about five shots each. They rose 0.5 seconds apart and so have different
    // times left, which the tolerance allows for.
    EXPECT_NEAR(HitsOn(dummy), 4 * 5, 4);
    EXPECT_THAT(Out("turret-unit"), IsEmpty());
    EXPECT_THAT(Out("turret-projectile"), IsEmpty());
}

TEST_F(AreaWeaponRules, EvolvedTurretsWaitForRoomSurviveAStatChangeAndFollowTheHero) {
    // Kept before the arena is narrowed, so that the room can be given back. With a half width of
    // -1 no x qualifies, and the weapon has to wait and try again later.
    const Environment open = EnvironmentManager::Instance().GetEnvironment();
    NarrowArena(-1);
    const WeaponController& weapon = Arm(WeaponType::EVO_TURRET, {{NUMBER, 4}, {RANGE, 6}, {INTERVAL, 0}});
    RunFor(2);
    EXPECT_THAT(ShotsOf(weapon), IsEmpty());

    EnvironmentManager::Instance().SetEnvironment(open);
    const SceneObject* first = AwaitShots(weapon, 1)[0];
    ChangeAStat();
    const auto units = AwaitShots(weapon, 4);
    EXPECT_EQ(units[0], first);

    constexpr Vec3 AWAY{0, 0, 20};
    PlayerController::Instance().Object().SetPosition(AWAY);
    const auto onRing = testing::Matches(Each(FloatNear(6, 0.01f)));
    // The list still points to the turrets that were out before the hero moved, so these have to
    // travel after him until they stand on a ring with the RANGE of 6 as its radius.
    EXPECT_TRUE(RunUntil([&] { return onRing(DistancesFrom(AWAY, units)); }, 10));
}

} // namespace
