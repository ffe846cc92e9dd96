/*
 * Sets up the hero for boss fights and records hostile shots before each frame. Sending a boss and
 * awaiting its sign-in sets the zero of the fight's clock and empties the log, on which the times
 * of shots and volleys depend.
 */
#include "tests/game/enemies/bosses/boss_test.h"

#include "engine/app/time.h"
#include "game/skills/projectiles/projectile_generator.h"

BossTest::BossTest(std::vector<std::string> overlays) : EnemyTest(std::move(overlays)) {
    Hero().CheatIHealth();
    Hero().Object().Child("ItemCollector").SetActive(false); // a chest would pause the run
    beforeFrame = [this] { LogShots(); };
}

BossController& BossTest::Send(EnemyType type, float distance) {
    EnemyGroup::Send({.enemyType = type,
                      .radius = distance,
                      .referencePositionGetter = [] { return Hero().Object().Position(); },
                      .overrideXpStrategy = XpStrategy::NONE});
    return ProjectileGenerator::Instance().GetBoss()->Get<BossController>();
}

void BossTest::AwaitSignIn(const BossController& boss) {
    ASSERT_TRUE(RunUntil([&] { return boss.IsFighting(); }, 2));
    signedIn = Time::Now();
    // Whatever was logged before the sign-in has times from an older zero, so it must go.
    shots.clear();
}

void BossTest::Slay(BossController& boss) {
    Kill(boss);
    RunFor(1);
    ASSERT_TRUE(boss.IsIdle());
}

double BossTest::FightTime() const {
    return Time::Now() - signedIn;
}

void BossTest::LogShots() {
    for (SceneObject* shot : Shots().Children()) {
        // A shot stays among the children for many frames, but one use of it is logged once, with
        // the place and yaw of its first sighting.
        if (std::ranges::any_of(shots, [shot](const Shot& known) { return known.use.Get() == shot; })) continue;
        shots.push_back({ObjectUse(*shot), shot->Get<ReusableObject>().Id(), FightTime(), shot->Position(),
                         Math::Yaw(shot->Forward())});
    }
}

std::vector<BossTest::Volley> BossTest::Volleys(double gap) const {
    std::vector<Volley> volleys;
    for (size_t index = 0; index < shots.size(); ++index) {
        // The gap counts from the previous shot, not the volley's first: with a gap of 0.3, shots
        // at 0, 0.2 and 0.4 form one volley at 0.
        if (index == 0 || shots[index].time - shots[index - 1].time > gap) volleys.push_back({shots[index].time, 0});
        ++volleys.back().count;
    }
    return volleys;
}

testing::Matcher<BossTest::Volley> BossTest::At(double time, int count, double tolerance) {
    return testing::FieldsAre(testing::DoubleNear(time, tolerance), count);
}

std::vector<SceneObject*> BossTest::InUse(std::string_view idStart) {
    std::vector<SceneObject*> found;
    for (const SceneObject* root : Scene::Current().Roots()) {
        for (const ReusableObject* each : root->FindAllInChildren<ReusableObject>()) {
            if (!each->IsIdle() && each->Id().starts_with(idStart)) found.push_back(&each->Object());
        }
    }
    return found;
}
