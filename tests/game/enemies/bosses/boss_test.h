#pragma once

#include "game/enemies/bosses/boss_controller.h"
#include "tests/game/enemies/enemy_test.h"

// A quiet run with a hero who does not shoot, collect or die. It keeps a log of the hostile shots that fly free.
class BossTest : public EnemyTest {
protected:
    struct Shot {
        ObjectUse use;
        std::string id;
        double time; // seconds since the boss signed in
        Vec3 position;
        float yaw;
    };
    // Shots that left together.
    struct Volley {
        double time;
        int count;
    };

    explicit BossTest(std::vector<std::string> overlays = {});

    // Sends a boss, which appears that far toward +z from the hero.
    BossController& Send(EnemyType type, float distance = 24);
    // The same, and runs frames until it has signed in.
    template <class Boss = BossController>
    Boss& Fight(EnemyType type, float distance = 24) {
        BossController& boss = Send(type, distance);
        AwaitSignIn(boss);
        return dynamic_cast<Boss&>(boss);
    }
    void AwaitSignIn(const BossController& boss);
    // Runs frames until it is back in the pool and its wall is gone.
    void Slay(BossController& boss);

    double FightTime() const;
    void RunTo(double fightTime) { RunFor(fightTime - FightTime()); }
    // Groups the log: a shot within `gap` seconds of the last one belongs to its volley.
    std::vector<Volley> Volleys(double gap = 0.04) const;

    // Expects the boss to pass through these states, each for about that many seconds.
    template <class Boss>
    void ExpectLoop(const Boss& boss, const std::vector<std::pair<typename Boss::State, double>>& phases) {
        for (const auto& [state, seconds] : phases) {
            const double start = FightTime();
            ASSERT_EQ(boss.GetState(), state) << "at " << start;
            RunUntil([&, state = state] { return boss.GetState() != state; }, seconds + 1);
            EXPECT_NEAR(FightTime() - start, seconds, 0.06) << "at " << start;
        }
    }

    // Matches a volley.
    static testing::Matcher<Volley> At(double time, int count, double tolerance = 0.12);
    // The pooled objects in use whose id starts like that.
    static std::vector<SceneObject*> InUse(std::string_view idStart);

    std::vector<Shot> shots;

private:
    void LogShots();

    double signedIn = 0;
};
