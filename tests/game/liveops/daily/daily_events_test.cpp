#include "game/data/events/liveops_events.h"
#include "game/data/run/game_states.h"
#include "game/liveops/daily/daily_events_manager.h"
#include "tests/game/liveops/idle_test.h"

namespace {

class DailyEvents : public IdleTest {
protected:
    // From now until the next launch.
    void CountResets() {
        EventManager::AddListener<Events::Game::DailyEventsReset>(this, [this] { ++resets; });
    }
    static DateTime ResetMoment() { return DailyEventsManager::Instance().GetDailyEventsUiData().resetDateTime; }
    static int ChallengesLeft() { return Mine().GetGoldPlanetUiData().challengesLeftCount; }
    void UseUpTheMine() {
        for (int run = 0; run < 2; ++run) {
            StartRun({GameMode::GOLD_PLANET});
            EventManager::Call(Events::Progression::Fail(0, true));
        }
        StartRun();
    }

    int resets = 0;
};

TEST_F(DailyEvents, TheFirstMenusResetAtOnceAndTheNextResetIsTheComingMidnight) {
    // The first start, at 09:00, stored Monday's midnight, which the first menus found passed.
    const DateTime tuesday{2027, 1, 5, 0, 0, 0, DateTime::Kind::UTC};
    EXPECT_EQ(ResetMoment(), tuesday);
    EXPECT_EQ(Saved("daily-events.bin"), Pack(0, Packed(tuesday)));
    EXPECT_EQ(ChallengesLeft(), 2);

    // Once the menus have been entered, the clock runs through the runs too.
    CountResets();
    UseUpTheMine();
    At(16); // 01:00 on Tuesday
    RunFor(1.5);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ChallengesLeft(), 2);
    EXPECT_EQ(ResetMoment(), tuesday.AddDays(1));
}

TEST_F(DailyEvents, AnAbsenceOfDaysIsOneResetToTheNextMidnight) {
    const DateTime tuesday{2027, 1, 5, 0, 0, 0, DateTime::Kind::UTC};
    LaunchWith("daily-events.bin", Pack(0, Packed(tuesday)));
    CountResets();
    UseUpTheMine();
    host.clock.MoveWallClock((tuesday.AddDays(3).AddHours(5) - UtcNow()).TotalSeconds());
    GoTo(AppState::UI);
    RunFor(3);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(ResetMoment(), tuesday.AddDays(4));
    EXPECT_EQ(ChallengesLeft(), 2);

    // Set back, the clock brings no reset until it passes the stored moment again.
    UseUpTheMine();
    GoTo(AppState::UI);
    host.clock.MoveWallClock(-TimeSpan::FromDays(2).TotalSeconds());
    RunFor(3);
    EXPECT_EQ(resets, 1);
    host.clock.MoveWallClock((tuesday.AddDays(4) - UtcNow()).TotalSeconds());
    RunFor(1.5);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(ResetMoment(), tuesday.AddDays(5)) << "a reset on the very moment still moves on by a day";
}

} // namespace
