/*
 * Drives the mission groups (daily, weekly, achievements and the seven-day event) through a game
 * run on a simulated clock and disk. Progress goes in as events, claims as clicks or cheats, and
 * the results are read from gems, points, window ends and the bytes of the save files. Windows end
 * when the clock is moved, either across a quit and launch or under a running game, and what was
 * reached by then is paid without a reward screen. The second fixture adds a group of its own that
 * counts every kind of progress, so that a test sees all that one action of the game reports. Many
 * steps build on the counts left by those before them, so their order matters.
 */
#include "engine/app/system_clock.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "game/data/events/mission_events.h"
#include "game/data/events/user_events.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/merge_ladder.h"
#include "game/progression/unlock_manager.h"
#include "game/run/level/story_manager.h"
#include "tests/game/progression/account_test.h"

using testing::HasSubstr;

// For the tables' failures to name their kinds.
void PrintTo(MissionType type, std::ostream* stream) {
    *stream << EnumName(type);
}

namespace {

// The small groups of tests/data/missions, and the shipped login event.
class Missions : public AccountTest {
protected:
    Missions() : AccountTest({"missions"}) {}

    // Looked up at each call, so a test that quits and launches again holds no handler across the
    // restart.
    static DefaultMissionsManager& Standing() { return DefaultMissionsManager::Instance(); }
    static StartDaysMissionsManager& Event() { return StartDaysMissionsManager::Instance(); }
    static MissionHandler& Daily() { return Standing().GetDaily(); }
    static MissionHandler& Achievements() { return Standing().GetAchievement(); }

    // Adds `value` to the counters of this kind. The report goes through the event bus, so one
    // call reaches several groups: a chapter play counts for the daily group and for the event's
    // first day alike.
    static void ReportTask(MissionType type, int value) {
        EventManager::Call(Events::Game::MissionTaskDone(type, value));
    }
    // Reports a level that was reached, not an amount to add: a counter at 5 stays at 5 for a
    // report of 3 and goes to 6 for a report of 6.
    static void ReportStat(MissionType type, int value) {
        EventManager::Call(Events::Game::MissionStatReached(type, value));
    }
    static int64_t Gems() { return User().GetGem(); }

    // The data must hold a row of this kind, as the result of the search is dereferenced
    // unchecked. The row is returned by value, so it outlives the data and shows the state at the
    // time of the call.
    static MissionTaskItemUiData Row(const MissionUiData& data, MissionType type) {
        return *std::ranges::find(data.tasks.items, type, &MissionTaskItemUiData::type);
    }

    // The file once all writes are done, or nothing.
    std::optional<Bytes> Saved(const std::string& file) {
        RunFor(0.5);
        const std::string path = "Saves/" + file;
        // A missing file is told apart from an empty one: tests that remove a file first learn
        // from this whether it was written again.
        if (!host.disk.Exists(path)) return std::nullopt;
        return host.disk.Read(path);
    }

    // The first start of the game at this time of day on a fresh profile, in the menus.
    void FirstStartAt(int hour) {
        // The game quits first, so that it cannot write a file back after the saves are removed.
        Quit();
        for (const std::string& name : host.disk.List("Saves")) host.disk.Remove("Saves/" + name);
        const DateTime now = host.clock.UtcNow();
        // Stays on the same UTC date and may go backwards: at 18:00, an hour of 15 moves the clock
        // by -10800 seconds.
        host.clock.MoveWallClock((TimeSpan::FromHours(hour) - now.TimeOfDay()).TotalSeconds());
        Launch();
        AwaitGameScene();
        GoTo(AppState::UI);
    }

    // The end of a window as the group files hold it, a 64-bit number and so 8 bytes; the tests
    // that cut files short count on that size.
    static Bytes Date(DateTime date) { return Pack(SystemClock::ToBinary(date)); }
};

// One click claims one step of the ladder, even when the count is already past several targets.
// The steps pay 1, 3 and 5 gems and 10 points each.
TEST_F(Missions, ATaskClimbsItsLadderOneTargetAtATime) {
    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 4);
    const int64_t gems = Gems();
    // Targets 1, 3 and 5 at 4 plays: two claims, then nothing.
    EXPECT_TRUE(Daily().OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true));
    EXPECT_EQ(Gems() - gems, 1);
    EXPECT_TRUE(Daily().OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true));
    // The total after two steps, 1 + 3.
    EXPECT_EQ(Gems() - gems, 4);
    EXPECT_EQ(Standing().GetDailyXp(), 20);
    EXPECT_FALSE(Daily().OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true));

    // The row shows the step that is next to be claimed: 4 of the 5 plays, with that step's 10
    // points and 5 gems.
    const MissionTaskItemUiData open = Row(Standing().GetDailyUiData(), MissionType::BATTLE_CHAPTER_PLAY);
    EXPECT_EQ(open.status, MissionStatus::ON_GOING);
    EXPECT_EQ(Format("{0}/{1} {2} {3}", open.obtained, open.required, open.xp->count, open.reward->count), "4/5 10 5");
    EXPECT_EQ(open.description, "Play Chapter stages 5 times");

    // 4 + 9 makes 13, far past the last target, but a single step is left to claim, so the second
    // click gets nothing.
    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 9);
    EXPECT_TRUE(Daily().OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true));
    EXPECT_FALSE(Daily().OnMissionClicked(MissionType::BATTLE_CHAPTER_PLAY, true));
    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 1);
    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 14) << "progress goes on counting";
    const MissionTaskItemUiData done = Row(Standing().GetDailyUiData(), MissionType::BATTLE_CHAPTER_PLAY);
    // The counter stands at 14, while the row of a finished ladder stops at its last target, 5/5.
    EXPECT_EQ(Format("{0} {1}/{2}", done.status, done.obtained, done.required), "CLAIMED 5/5");
    EXPECT_EQ(Gems() - gems, 9);
}

// The English rows read as English for a count of one as for more.
TEST_F(Missions, ARowReadsItsCountInTheSingularAndThePlural) {
    const std::tuple<MissionType, int, std::string_view> CASES[] = {
        {MissionType::BATTLE_BOSS_KILL, 1, "Defeat 1 boss"},
        {MissionType::BATTLE_BOSS_KILL, 2, "Defeat 2 bosses"},
        {MissionType::EVOLVE_UPGRADE, 1, "Evolve 1 time"},
        {MissionType::EVOLVE_LEVEL, 2, "Evolve 2 times in all"},
        {MissionType::SHOP_ELITE_CRATE, 1, "Open 1 special or elite crate at the shop"},
        {MissionType::BATTLE_ENEMY_KILL, 1, "Defeat 1 enemy"},
        {MissionType::DAYS, 2, "Play on 2 days in all"},
    };
    // No expected text contains "fallback", so a description that fell back to the text passed in
    // would fail its row.
    for (const auto& [type, target, expected] : CASES)
        EXPECT_EQ(MissionHandler::GetMissionDescription(type, "fallback", target), expected) << EnumName(type);
}

TEST_F(Missions, ReportsCountByTheirKindAndOnlyChangesAreWritten) {
    // The achievements' file stands for all groups here: whether it comes back after being removed
    // tells if a report changed anything.
    const std::string file = Achievements().GetSaveFileName();
    ReportStat(MissionType::USER_LEVEL, 5);
    struct Case {
        const char* name;
        bool isTask;
        MissionType type;
        int value;
        int levelAfter; // the achievements' USER_LEVEL counter
        bool isWritten;
        bool isLoggedError;
    };
    // The cases run in order on one account, so `levelAfter` carries over from row to row,
    // beginning at the 5 reported above. A level sent as a task is added, 6 + 2 = 8, and logs an
    // error. Enemy kills are not among the achievements' configured tasks, yet reporting them
    // still has the file written.
    const Case cases[] = {
        {"a lower level", false, MissionType::USER_LEVEL, 3, 5, false, false},
        {"the same level", false, MissionType::USER_LEVEL, 5, 5, false, false},
        {"a higher level", false, MissionType::USER_LEVEL, 6, 6, true, false},
        {"no progress", true, MissionType::BATTLE_CHAPTER_PLAY, 0, 6, false, false},
        {"negative progress", true, MissionType::BATTLE_CHAPTER_PLAY, -2, 6, false, false},
        {"an untracked task", true, MissionType::BATTLE_ENEMY_KILL, 3, 6, true, false},
        {"a level reported as a task", true, MissionType::USER_LEVEL, 2, 8, true, true},
        {"a task reported as a level", false, MissionType::BATTLE_ENEMY_KILL, 1, 8, true, true},
    };
    for (const Case& each : cases) {
        // Each round needs the file to be there and then takes it away, so finding it afterwards
        // proves a write made by this report alone.
        ASSERT_TRUE(Saved(file));
        host.disk.Remove("Saves/" + file);
        if (each.isTask)
            ReportTask(each.type, each.value);
        else
            ReportStat(each.type, each.value);
        EXPECT_EQ(Achievements().GetObtained(MissionType::USER_LEVEL), each.levelAfter) << each.name;
        EXPECT_EQ(Saved(file).has_value(), each.isWritten) << each.name;
        // After a report that wrote nothing the file is still gone. Adding 0 points has it written
        // again without changing the group, or the next round's first assertion would fail.
        if (!each.isWritten) Achievements().AddXp(0);
        // The errors are taken in every round, so one case's error is not counted for the next.
        // How many there are is left open, but each must be about the mismatch.
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(!errors.empty(), each.isLoggedError) << each.name;
        for (const std::string& error : errors) EXPECT_THAT(error, HasSubstr("MissionActionType is not compatible"));
    }
}

TEST_F(Missions, AWindowThatEndedWhileTheAppWasClosedPaysQuietlyAndMovesOnItsGrid) {
    GoTo(AppState::UI);
    const DateTime dailyEnd = Daily().GetEndDateTime();
    // Both ends are kept as the origin of the grid: the later checks measure from them, not from
    // the previous round.
    const DateTime weeklyEnd = Standing().GetWeekly().GetEndDateTime();
    // A day from the first start, less a second; a few seconds of loading and play have gone by since.
    EXPECT_NEAR((dailyEnd - SystemClock::UtcNow() - TimeSpan::FromDays(1)).TotalSeconds(), -3, 2);

    struct Case {
        double hoursAway;
        int dailyPeriods;  // by which the daily end has moved
        int weeklyPeriods; // by which the weekly end has moved
        int gems;          // paid for the window that ended
    };
    // Sums the two absences, 25 + 156 = 181 hours, for the check of the event's day at the end.
    double hoursGone = 0;
    // Each time the daily group pays its login 1, its one play 1 and its first chest 100, as the points were 15. The
    // second time, the seven days of the event end as well, and pay 10 for the login, 10 for the first play that its
    // first day asks, and its first chest 10.
    for (const Case& each : {Case{25, 1, 0, 102}, Case{24 * 6.5, 7, 1, 132}}) {
        ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 1);
        // Read before the game quits, so the payment made by the next start falls into the
        // difference.
        const int64_t gems = Gems();
        Quit();
        host.clock.MoveWallClock(each.hoursAway * 3600);
        hoursGone += each.hoursAway;
        Launch();
        AwaitGameScene();
        GoTo(AppState::UI);
        EXPECT_EQ(Gems() - gems, each.gems) << each.hoursAway;
        // The payment must not bring up the reward screen, although the player has just come back
        // to the menus.
        EXPECT_FALSE(UiManager::Instance().IsActive<RewardMenu>());
        // The first daily end lies 24 hours after the start. At 25 hours the next end on the grid
        // is at 48, one day on; at 181 hours it is at 192, seven days on. The weekly end at 168
        // hours is passed only in the second round.
        EXPECT_EQ(Daily().GetEndDateTime(), dailyEnd + TimeSpan::FromDays(each.dailyPeriods)) << each.hoursAway;
        EXPECT_EQ(Standing().GetWeekly().GetEndDateTime(), weeklyEnd + TimeSpan::FromDays(7 * each.weeklyPeriods));
        EXPECT_EQ(Standing().GetDailyXp(), 0);
        EXPECT_EQ(Daily().GetObtained(MissionType::LOGIN), 1) << "this launch's login counts in the new window";
        // The play was reported before the game quit, so it belongs to the window that ended and
        // must not show in the new one.
        EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 0);
    }
    // 181 hours are 7.5 days, so the day is 7: it goes on counting after the event's last day,
    // whose index is 6.
    EXPECT_EQ(Event().GetDay(), static_cast<int>(hoursGone / 24));
}

// Days that pass between two frames of a running game, on the device's clock or by the cheats' skip, end the windows
// as a stay away does: what was reached is paid quietly and the groups move on along their grid.
TEST_F(Missions, DaysThatPassWhileTheGameRunsMoveTheWindowsOn) {
    GoTo(AppState::UI);
    const DateTime dailyEnd = Daily().GetEndDateTime();
    const DateTime weeklyEnd = Standing().GetWeekly().GetEndDateTime();
    // Reads the end anew at each call and gives the whole distance from the first end, not the
    // step since the last check.
    const auto daysMoved = [&] { return (Daily().GetEndDateTime() - dailyEnd).TotalDays(); };
    int64_t paid = 0; // by the daily group
    int64_t gems = Gems();
    // The event carries the new total, so the amount is its difference from the total before. That
    // total is updated for payments from any place; otherwise gems from elsewhere would be counted
    // with the next daily payment.
    EventManager::AddListener<Events::User::GemChange>(&User(), [&](const Events::User::GemChange& change) {
        if (change.place == Place::DAILY_MISSION) paid += change.gem - gems;
        gems = change.gem;
    });

    // The reset poll sees the end within a second, however far the clock went.
    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 1);
    // 60 hours after the start the grid's next daily end is at 72, two days past the first one at
    // 24. The weekly end at 168 is still ahead.
    host.clock.MoveWallClock(2.5 * 24 * 3600);
    RunFor(1.5);
    EXPECT_EQ(paid, 102) << "the login, the play and the first chest";
    EXPECT_EQ(daysMoved(), 2);
    EXPECT_EQ(Standing().GetWeekly().GetEndDateTime(), weeklyEnd);
    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 1);
    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 1) << "the new window counts";
    EXPECT_EQ(Daily().GetObtained(MissionType::LOGIN), 0) << "the game has not been started again";

    // The skip acts within its frame, as the progress simulation needs, and the return counts as a login.
    paid = 0;
    // No frames are run between the cheat and the checks below, so a skip that left the work to
    // the reset poll would fail them.
    CheatManager::Instance().RunCheat("skip 5");
    // No login was counted in this window, so its 1 gem is missing from the 102 of before. The
    // play's points alone still open the first chest.
    EXPECT_EQ(paid, 101) << "the play and the first chest";
    // 60 hours and five days make 180, and the next end is at 192, seven days past the first. The
    // weekly end at 168 has been passed as well.
    EXPECT_EQ(daysMoved(), 7);
    EXPECT_EQ(Standing().GetWeekly().GetEndDateTime(), weeklyEnd + TimeSpan::FromDays(7));
    EXPECT_EQ(Daily().GetObtained(MissionType::LOGIN), 1);
    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 0);
    // About 12 hours of the daily window are left, so the end stays, and the login must not be
    // counted a second time.
    CheatManager::Instance().RunCheat("skiphour");
    EXPECT_EQ(daysMoved(), 7) << "a skip within the window changes nothing";
    EXPECT_EQ(Daily().GetObtained(MissionType::LOGIN), 1);
}

TEST_F(Missions, TheGroupsFilesAreWrittenInTheirLayout) {
    GoTo(AppState::UI);
    // Builds the expected file byte by byte: an int 0, the end in 8 bytes, the number of tasks
    // with three ints for each, the number of chests with one byte for each, and the points as an
    // int.
    const auto group = [](MissionHandler& handler, std::initializer_list<Bytes> tasks, int chests) {
        Bytes bytes = Pack(0);
        const Bytes end = Date(handler.GetEndDateTime());
        bytes.insert(bytes.end(), end.begin(), end.end());
        const Bytes count = Pack(static_cast<int>(tasks.size()));
        bytes.insert(bytes.end(), count.begin(), count.end());
        for (const Bytes& task : tasks) bytes.insert(bytes.end(), task.begin(), task.end());
        const Bytes flags = Pack(chests);
        bytes.insert(bytes.end(), flags.begin(), flags.end());
        // One zero byte for each chest, none of them opened yet.
        bytes.insert(bytes.end(), chests, 0);
        const Bytes xp = Pack(0);
        bytes.insert(bytes.end(), xp.begin(), xp.end());
        return bytes;
    };
    // The three ints of a task are its kind, its count and the number of steps already claimed.
    const auto task = [](MissionType type, int obtained) { return Pack(static_cast<int>(type), obtained, 0); };
    using enum MissionType;
    // The tasks stand in the order of their configuration, and the login of this start is already
    // counted.
    EXPECT_EQ(Saved("missions-daily-1.bin"),
              group(Daily(), {task(LOGIN, 1), task(BATTLE_CHAPTER_PLAY, 0), task(EVOLVE_UPGRADE, 0)}, 2));
    EXPECT_EQ(Saved("missions-weekly-1.bin"), group(Standing().GetWeekly(), {task(BATTLE_BOSS_KILL, 0)}, 1));
    EXPECT_EQ(Saved("missions-achievement-1.bin"),
              group(Achievements(), {task(USER_LEVEL, 0), task(CHAPTER_CLEAR, 0)}, 0));
    // The event's eight chests are kept in the first day's file; the files of the other days hold
    // none.
    EXPECT_EQ(Saved("missions-start_days-1.bin"),
              group(Event().GetDayGroup(0),
                    {task(LOGIN, 1), task(BATTLE_CHAPTER_PLAY, 0), task(BATTLE_CHAPTER_CLEAR, 0)}, 8));
    // Days are counted from 1 in the file names and from 0 in GetDayGroup.
    for (int day = 2; day <= 7; ++day) {
        MissionHandler& handler = Event().GetDayGroup(day - 1);
        EXPECT_EQ(handler.GetSaveFileName(), Format("missions-start_days-{0}.bin", day));
        // The fixed part is 4 + 8 + 4 + 4 + 4 = 24 bytes: the leading int, the end, the two counts
        // and the points. A task adds 12, and no chest bytes follow.
        EXPECT_EQ(Saved(handler.GetSaveFileName())->size(), 24 + 12 * handler.GetConfig().tasks.size()) << day;
    }
    // Every group began one second before it was made, and ends a whole number of days after.
    for (MissionHandler* handler : {&Daily(), &Standing().GetWeekly(), &Event().GetDayGroup(3)}) {
        const TimeSpan length = handler->GetEndDateTime() - handler->GetStartDateTime();
        EXPECT_EQ(length, TimeSpan::FromDays(handler->GetConfig().duration));
    }
}

TEST_F(Missions, ADamagedOrShortFileLoadsAndIsMended) {
    // Taken before the first relaunch. The end is still ahead, so the window goes on and the tests
    // see the mended counts, not a fresh group.
    const DateTime end = Daily().GetEndDateTime();
    const Bytes date = Date(end);
    // `tasks` begins with the number of tasks and `rest` with the number of chests, so a case can
    // make either disagree with the configuration.
    const auto daily = [&](const Bytes& tasks, const Bytes& rest) {
        Bytes bytes = Pack(0);
        bytes.insert(bytes.end(), date.begin(), date.end());
        bytes.insert(bytes.end(), tasks.begin(), tasks.end());
        bytes.insert(bytes.end(), rest.begin(), rest.end());
        return bytes;
    };
    struct Case {
        const char* name;
        Bytes stored;
        Bytes rewritten;
    };
    // The tasks as configured: LOGIN, BATTLE_CHAPTER_PLAY and EVOLVE_UPGRADE. The launch counts one login.
    const Bytes stored = Pack(3, 1, 0, 0, 3, 0, 0, 23, 0, 0);
    // Differs from `stored` only in the login's count, now 1.
    const Bytes played = Pack(3, 1, 1, 0, 3, 0, 0, 23, 0, 0);
    // Stored tasks keep their order, and configured ones that are missing are added behind them.
    // In the first case 3, 2, -7 becomes 3, 2, 0, followed by the login and EVOLVE_UPGRADE. A kind
    // stored twice, as 1, 0 and 2, 1, ends as the single entry 2, 1. A kind no longer configured
    // is kept, a chest too many is dropped, and a missing one is added unopened.
    const Case cases[] = {
        {"a count of claims below 0", daily(Pack(1, 3, 2, -7), Pack(2, true, false, 9)),
         daily(Pack(3, 3, 2, 0, 1, 1, 0, 23, 0, 0), Pack(2, true, false, 9))},
        {"a type twice", daily(Pack(2, 23, 1, 0, 23, 2, 1), Pack(2, false, false, 0)),
         daily(Pack(3, 23, 2, 1, 1, 1, 0, 3, 0, 0), Pack(2, false, false, 0))},
        {"a retired type and a chest more", daily(Pack(1, 11, 4, 0), Pack(3, true, true, true, 0)),
         daily(Pack(4, 11, 4, 0, 1, 1, 0, 3, 0, 0, 23, 0, 0), Pack(2, true, true, 0))},
        {"a chest fewer", daily(stored, Pack(1, true, 5)), daily(played, Pack(2, true, false, 5))},
    };
    for (const Case& each : cases) {
        LaunchWith("missions-daily-1.bin", each.stored);
        // Compares the file and not just the state in memory: the mended group must also have been
        // written back.
        EXPECT_EQ(Saved("missions-daily-1.bin"), each.rewritten) << each.name;
        EXPECT_NO_THROW(Standing().GetDailyUiData()) << each.name;
        // Reading such a file may log errors. They are taken here so that they do not carry over,
        // and are not judged.
        TakeErrors();
    }
}

// Damage that shows: the window that it held would pay at its end what it seems to have reached, so it starts anew.
TEST_F(Missions, AGroupWhoseFileCannotBeTrustedStartsAnewAndPaysNothing) {
    GoTo(AppState::UI);
    // An end that has already passed, so a group that is accepted as it stands pays as soon as the
    // menus are entered.
    const Bytes ended = Date(SystemClock::UtcNow() - TimeSpan::FromHours(1));
    const auto daily = [&](const Bytes& end, const Bytes& tasks, int xp) {
        Bytes bytes = Pack(0);
        for (const Bytes& part : {end, Pack(3), tasks, Pack(2, false, false, xp)})
            bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    };
    // A login, five plays and 15 points: two steps and the first chest, were the file sound.
    const Bytes reached = Pack(1, 1, 0, 3, 5, 0, 23, 0, 0);
    const Bytes sound = daily(ended, reached, 15);
    struct Case {
        const char* name;
        Bytes stored;
        bool pays;
    };
    // The first case is the control: it shows that the same contents do pay when nothing is wrong.
    // Cutting 6 bytes takes the points and both chest flags but leaves the count of two chests.
    // Keeping 9 bytes leaves the leading int and 5 of the end's 8. The largest count comes with 0
    // points, so that only its steps could pay.
    const Case cases[] = {
        {"sound", sound, true},
        {"cut inside its chests", Bytes(sound.begin(), sound.end() - 6), false},
        {"cut inside its end", Bytes(sound.begin(), sound.begin() + 9), false},
        {"an end out of range", daily(Pack(int64_t{-1}), reached, 15), false},
        {"an end before 1970", daily(Date(DateTime(1969, 12, 31, 0, 0, 0, DateTime::Kind::UTC)), reached, 15), false},
        {"a count at the top of its range", daily(ended, Pack(1, 1, 0, 3, 2147483647, 0, 23, 0, 0), 0), false},
        {"a count below 0", daily(ended, Pack(1, 1, 0, 3, -5, 0, 23, 0, 0), 15), false},
        {"points at the top of their range", daily(ended, reached, 2147483647), false},
    };
    for (const Case& each : cases) {
        // Read anew in each round, since the first case does pay and raises the total.
        const int64_t gems = Gems();
        LaunchWith("missions-daily-1.bin", each.stored);
        TakeErrors(); // the damage may be reported as it is read, but not in the play that follows
        GoTo(AppState::UI);
        EXPECT_EQ(Gems() > gems, each.pays) << each.name;
        const TimeSpan left = Daily().GetEndDateTime() - SystemClock::UtcNow();
        // Holds for both outcomes: the sound file's end was an hour ago and moves on by a day,
        // which leaves about 23 hours, while a group started anew has nearly 24.
        EXPECT_GT(left, TimeSpan::FromHours(22)) << each.name;
        EXPECT_LE(left, TimeSpan::FromDays(1)) << each.name;
        EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 0) << each.name;
        EXPECT_EQ(Standing().GetDailyXp(), 0) << each.name;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << each.name;
    }

    // The login event's days, whose end would stop the event for good.
    const Bytes day = *Saved("missions-start_days-1.bin");
    // One byte ends inside the leading int, and 11 bytes end inside the window's end, after 7 of
    // its 8 bytes.
    for (size_t length : {1, 11}) {
        LaunchWith("missions-start_days-1.bin", Bytes(day.begin(), day.begin() + length));
        TakeErrors();
        GoTo(AppState::UI);
        EXPECT_FALSE(Event().GetDayGroup(0).HasEnded()) << length;
        EXPECT_NO_THROW(Event().GetDayGroup(0).GetMissionUiData()) << length;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << length;
    }
}

TEST_F(Missions, TheOlderCombinedFileIsAdoptedByGroupsWithoutAFile) {
    // A day later than the group's own end, so the end alone tells an adopted window from a new
    // one.
    const DateTime end = Daily().GetEndDateTime() + TimeSpan::FromDays(1);
    // An entry names its place, then holds the end, one task (kind 3, its count, one step
    // claimed), one opened chest and the points.
    const auto group = [&](MissionPlace place, int obtained, int xp) {
        return Pack(static_cast<int>(place), SystemClock::ToBinary(end), 1, 3, obtained, 1, 1, true, xp);
    };
    // The header is followed by the number of entries, three. The daily entry comes second: a
    // reader that took the first one for it would find 8 plays and 30 points.
    Bytes legacy = Pack(0, 3);
    for (const Bytes& part : {group(MissionPlace::WEEKLY, 8, 30), group(MissionPlace::DAILY, 4, 15),
                              group(MissionPlace::START_DAYS, 2, 25)})
        legacy.insert(legacy.end(), part.begin(), part.end());
    // Only the daily and the event's files are removed, while the game is closed. The weekly file
    // stays, so the weekly entry's 30 points must not be taken over.
    Quit();
    for (const std::string& name : host.disk.List("Saves"))
        if (name.starts_with("missions-daily") || name.starts_with("missions-start_days"))
            host.disk.Remove("Saves/" + name);
    host.disk.Write("Saves/missions.bin", legacy);
    Launch();
    AwaitGameScene();

    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 4);
    EXPECT_EQ(Standing().GetDailyXp(), 15);
    EXPECT_EQ(Daily().GetEndDateTime(), end);
    EXPECT_EQ(Standing().GetWeeklyXp(), 0) << "the weekly group kept its own file";
    for (int day = 0; day < Event().GetDayCount(); ++day)
        EXPECT_EQ(Event().GetDayGroup(day).GetXp(), 25) << "every day adopts the one entry of its place";
    // The entry's opened chest has to come over with its points, or it could be claimed a second
    // time.
    EXPECT_EQ(Event().GetUiData().chests.items.at(0).status, MissionStatus::CLAIMED);
    EXPECT_TRUE(Saved("missions.bin")) << "it is never deleted";

    // A group whose own file reads damaged starts anew: the older entry would pay its claims again.
    const Bytes daily = *Saved("missions-daily-1.bin");
    // 9 bytes end inside the window's end. missions.bin, with its claims, is still on the disk, so
    // the group could find its older entry there.
    LaunchWith("missions-daily-1.bin", Bytes(daily.begin(), daily.begin() + 9));
    TakeErrors();
    GoTo(AppState::UI);
    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 0);
    EXPECT_EQ(Standing().GetDailyXp(), 0);
    EXPECT_NE(Daily().GetEndDateTime(), end);
}

TEST_F(Missions, TheEventDayTurnsAtTheHourOfTheFirstStart) {
    // With a start at 15:00, 14 hours later it is 05:00 on the next date. The day must still be 0
    // then, which a turn at midnight would fail.
    FirstStartAt(15);
    struct Case {
        double hours; // since the first start
        int day;
    };
    // Where the clock stands, in hours since the first start, so that each case can move it by the
    // difference: from -1 to 14 is 15 hours.
    double at = 0;
    for (const Case& each : {Case{-1, 0}, Case{14, 0}, Case{23.9, 0}, Case{24.1, 1}, Case{47.9, 1}, Case{48, 2},
                             Case{24 * 5 + 1, 5}, Case{24 * 9, 9}}) {
        host.clock.MoveWallClock((each.hours - at) * 3600);
        at = each.hours;
        // The day is read right after the clock moved, with no frame run. An hour before the start
        // still gives day 0, exactly 48 hours already gives day 2, and the count goes on past the
        // event's seven days.
        EXPECT_EQ(Event().GetDay(), each.day) << each.hours;
    }
    EXPECT_FALSE(Event().IsActive()) << "the event is over after seven days";
}

TEST_F(Missions, OnlyTheDaysOpenSoFarCountForTheBadge) {
    FirstStartAt(15);
    MissionHandler& first = Event().GetDayGroup(0);
    MissionHandler& third = Event().GetDayGroup(2);
    // Takes what the first day has to offer, so that a badge seen later must come from another day
    // or from the event's chests.
    first.CheatClaim();
    ReportStat(MissionType::USER_LEVEL, 6); // done on the third and the sixth day
    // Places the clock a minute into the given day, counted from 0. It measures from the first
    // day's start, so a later call may also go back, as from day 2 to day 0 below.
    const auto badgeOnDay = [&](int day) {
        const TimeSpan sinceStart = SystemClock::UtcNow() - first.GetStartDateTime();
        host.clock.MoveWallClock((TimeSpan::FromDays(day) - sinceStart).TotalSeconds() + 60);
        return Event().IsAnyClaimPossible();
    };
    EXPECT_FALSE(badgeOnDay(0));
    EXPECT_FALSE(badgeOnDay(1));
    // The level has been reached since the beginning, but it counts only now that the third day is
    // open.
    EXPECT_TRUE(badgeOnDay(2));
    // Its points open two of the event's chests, which the first day holds.
    third.CheatClaim();
    EXPECT_TRUE(badgeOnDay(0));
    // Opens the chests that the third day's points had unlocked, so nothing is left to claim until
    // the sixth day.
    first.CheatClaim();
    EXPECT_FALSE(badgeOnDay(4));
    EXPECT_TRUE(badgeOnDay(5));
}

TEST_F(Missions, TheCheatClaimsTheEventsDaysOpenSoFarOnly) {
    FirstStartAt(15);
    // Opens the event's unlock, as the assertion confirms, so that a claim that is not made below
    // cannot be due to the lock.
    Chapters().CheatTry(1);
    ASSERT_TRUE(UnlockManager::IsUnlocked(StartDaysMissionsManager::UNLOCKABLE_NAME));
    ReportStat(MissionType::USER_LEVEL, 6); // done on the third and the sixth day
    Event().CheatClaim();
    EXPECT_FALSE(Event().IsAnyClaimPossible());
    // The day's own handler knows nothing of the calendar: it reports its claim while the event as
    // a whole, which asks only the open days, reports none.
    EXPECT_TRUE(Event().GetDayGroup(2).IsAnyClaimPossible()) << "the third day has not come";
    host.clock.MoveWallClock(TimeSpan::FromDays(2).TotalSeconds() + 60);
    Event().CheatClaim();
    EXPECT_FALSE(Event().GetDayGroup(2).IsAnyClaimPossible());
    // The sixth day is done as well but still closed, so the second claim must leave it alone.
    EXPECT_TRUE(Event().GetDayGroup(5).IsAnyClaimPossible());
}

TEST_F(Missions, PointsOfEachKindReachTheirGroupAndAreAnnounced) {
    std::vector<std::string> changes;
    EventManager::AddListener<Events::Game::MissionChanged>(&User(), [&](const Events::Game::MissionChanged& change) {
        changes.push_back(Format("{0}{1}", change.place, change.id));
    });
    // The last item brings 0 points: the daily total stays 5, yet the change is announced, which
    // gives the fourth entry below.
    InventoryManager::AddItems({MakeItem(ItemType::DAILY_XP, 5), MakeItem(ItemType::WEEKLY_XP, 7),
                                MakeItem(ItemType::START_DAYS_XP, 9), MakeItem(ItemType::DAILY_XP, 0)},
                               Place::CHEAT, true);
    EXPECT_EQ(Format("{0} {1} {2}", Standing().GetDailyXp(), Standing().GetWeeklyXp(), Event().GetStartDaysXp()),
              "5 7 9");
    EXPECT_THAT(changes, ElementsAre("DAILY1", "WEEKLY1", "START_DAYS1", "DAILY1"));
}

TEST_F(Missions, ChestsOpenWithPointsAndTheCheatWaitsForTheUnlock) {
    // 10 points are enough for the first chest and not for the second. The first opens once, and a
    // second click pays nothing.
    Standing().AddDailyXp(10);
    const int64_t gems = Gems();
    EXPECT_FALSE(Daily().OnChestClicked(1, true));
    EXPECT_TRUE(Daily().OnChestClicked(0, true));
    EXPECT_FALSE(Daily().OnChestClicked(0, true));
    EXPECT_EQ(Gems() - gems, 100);

    ReportTask(MissionType::BATTLE_CHAPTER_PLAY, 1);
    // While the feature is locked the cheat does nothing, so the play reported above can still be
    // claimed.
    Standing().CheatClaim();
    EXPECT_EQ(Daily().GetObtained(MissionType::BATTLE_CHAPTER_PLAY), 1);
    EXPECT_TRUE(Daily().IsAnyClaimPossible()) << "\"Missions\" is locked";
    // From here on the same cheat works: it claims what is left in all the standing groups.
    Chapters().CheatTry(1);
    ASSERT_TRUE(UnlockManager::IsUnlocked(DefaultMissionsManager::UNLOCKABLE_NAME));
    Standing().CheatClaim();
    EXPECT_FALSE(Standing().IsAnyClaimPossible());
}

} // namespace

namespace {

// A group that counts every kind of progress, far beyond what a test reaches, beside the game's own.
class MissionSenders : public AccountTest {
protected:
    MissionSenders() : AccountTest({"missions"}) {
        // The id of 99 keeps the group apart from the game's own achievements with their id of 1.
        // At 36500 days the window cannot end when a test moves the clock.
        config = {.place = MissionPlace::ACHIEVEMENT,
                  .resourcePlace = Place::ACHIEVEMENT,
                  .rewardType = ItemType::GEM,
                  .id = 99,
                  .duration = 36500};
        // A single step with a target of a billion for each real kind, so no step is ever reached
        // and the counters just count.
        for (const MissionType type : EnumValues<MissionType>())
            if (type != MissionType::NONE)
                config.tasks.push_back({type, {{.target = 1'000'000'000, .rewardCount = 1}}});
        owner = &InstantiateXml(R"(<Object name="Senders"><RectTransform/></Object>)");
        counter = std::make_unique<MissionHandler>(config, owner->Get<RectTransform>());
        // Comes after the handler is made: the login is counted at the first menu entry, and the
        // counter would miss it otherwise.
        GoTo(AppState::UI);
    }
    ~MissionSenders() override {
        // The members go only after this body, so the counter is still alive while its scene
        // object is destroyed and the frame runs.
        owner->Destroy();
        Step();
    }

    // Every counter that `action` moves, with its new value.
    std::map<MissionType, int> Moves(const std::function<void()>& action) {
        // Takes all counts before and after the action and keeps those that differ. The values are
        // the new totals, not the increase, and a kind that did not move is absent, so comparing
        // with the whole map also proves that nothing else was reported.
        std::map<MissionType, int> before;
        for (const MissionConfigTask& task : config.tasks) before[task.type] = counter->GetObtained(task.type);
        action();
        std::map<MissionType, int> moved;
        for (const auto& [type, value] : before)
            if (counter->GetObtained(type) != value) moved[type] = counter->GetObtained(type);
        return moved;
    }

    // Declared before `counter` and therefore destroyed after it, so the configuration outlives
    // the handler made from it.
    MissionConfig config;
    SceneObject* owner = nullptr;
    std::unique_ptr<MissionHandler> counter;
};

TEST_F(MissionSenders, EachReportReachesTheRowsThatCountIt) {
    using enum MissionType;
    using Moved = std::map<MissionType, int>;
    EXPECT_EQ(counter->GetObtained(LOGIN), 1) << "the first menu entry of this run of the app";
    EXPECT_EQ(counter->GetObtained(DAYS), 1) << "the day of the first start, with no daily reward claimed";
    EXPECT_EQ(Moves([this] { GoTo(AppState::UI); }), Moved{}) << "a login counts once a run of the app";

    // Coins that are won count, while the same amount from the cheat place does not.
    EXPECT_EQ(Moves([] { User().AddCoin(50, Place::GAME_WIN_REWARD, true); }), (Moved{{COIN_OBTAIN, 50}}));
    EXPECT_EQ(Moves([] { User().AddCoin(50, Place::CHEAT, true); }), Moved{});
    EXPECT_EQ(Moves([] { User().AddGem(30, Place::TRIAL, true); }), (Moved{{GEM_OBTAIN, 30}}));
    EXPECT_EQ(Moves([] { User().ConsumeGem(10, Place::UNKNOWN); }), (Moved{{GEM_SPEND, 10}}));
    EXPECT_EQ(Moves([] { User().AddXp(User().GetNextLevelXp()); }), (Moved{{USER_LEVEL, 2}}));

    // Pays for the evolving from the cheat place, so COIN_OBTAIN stays at the 50 that the win's
    // check adds below.
    User().AddCoin(1'000'000, Place::CHEAT, true);
    EXPECT_EQ(Moves([] { Evolve().EvolveRegular(); }), (Moved{{EVOLVE_UPGRADE, 1}, {EVOLVE_LEVEL, 1}}));

    // A piece reports its quality by its number: EXCELLENT is 3.
    int suit = 0;
    EXPECT_EQ(Moves([&] { suit = Gear().AddEquipment(EquipmentType::COMBAT_SUIT, EquipmentQuality::EXCELLENT); }),
              (Moved{{EQUIPMENT_ADD, 1}, {EQUIPMENT_EXCELLENT_ADD, 1}, {EQUIPMENT_LEVEL, 1}, {EQUIPMENT_QUALITY, 3}}));
    // Supplies the upgrades outside Moves, so that only the upgrade itself is measured.
    for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES) Gear().AddBlueprint(category, 1000);
    EXPECT_EQ(Moves([&] { Gear().Upgrade(suit); }), (Moved{{EQUIPMENT_UPGRADE, 1}, {EQUIPMENT_LEVEL, 2}}));

    // The worn set reports its lowest quality only once every slot is filled, and its lowest level after upgrades too.
    const std::array wornTypes{EquipmentType::KNIFE, EquipmentType::COMBAT_HELMET, EquipmentType::COMBAT_GLOVES,
                               EquipmentType::COMBAT_GADGET, EquipmentType::COMBAT_SHOES};
    std::vector<int> worn;
    // Fills the five slots beside the suit's. The adding is not measured; the equipping is.
    for (const EquipmentType type : wornTypes) worn.push_back(Gear().AddEquipment(type, EquipmentQuality::GOOD));
    EXPECT_EQ(Moves([&] {
                  for (const int id : worn) Gear().Equip(id);
              }),
              Moved{});
    // The suit is level 2 and EXCELLENT, but the lowest of the six pieces counts: level 1 and
    // GOOD, which is 1.
    EXPECT_EQ(Moves([&] { Gear().Equip(suit); }),
              (Moved{{EQUIPMENT_EQUIPPED_MIN_LEVEL, 1}, {EQUIPMENT_EQUIPPED_MIN_QUALITY, 1}}));
    // Five upgrades on top of the suit's one make 6. The lowest level gets to 2 only with the last
    // of them, and EQUIPMENT_LEVEL is absent because level 2 had been reached before.
    EXPECT_EQ(Moves([&] {
                  for (const int id : worn) Gear().Upgrade(id);
              }),
              (Moved{{EQUIPMENT_UPGRADE, 6}, {EQUIPMENT_EQUIPPED_MIN_LEVEL, 2}}));
    // Merging new pieces with the worn GOOD ones lifts the worn set's lowest quality to BETTER, 2; the merged pieces
    // keep the new pieces' level 1, so no upgrade reports it on the merge's behalf.
    const int partners = MergeLadder::Partners({EquipmentQuality::GOOD, 0}).count;
    std::vector<EquipmentManager::Ids> merges;
    for (std::size_t i = 0; i < worn.size(); ++i) {
        merges.emplace_back();
        for (int n = 0; n < partners; ++n)
            merges.back().push_back(Gear().AddEquipment(wornTypes[i], EquipmentQuality::GOOD));
        merges.back().push_back(worn[i]);
    }
    // The new pieces were added before, so EQUIPMENT_ADD does not show here. The worn set's lowest
    // level falls back to 1, but a level counter keeps its highest value and is absent too.
    EXPECT_EQ(Moves([&] {
                  for (const EquipmentManager::Ids& group : merges) Gear().Merge(group);
              }),
              (Moved{{EQUIPMENT_MERGE, 5}, {EQUIPMENT_EQUIPPED_MIN_QUALITY, 2}}));

    // Read before the run starts, as CHAPTER_TRY reports the total of tries and not a single one.
    const int tries = Chapters().GetTotalTries();
    EXPECT_EQ(Moves([this] { StartRun({.level = 1}); }), (Moved{{BATTLE_CHAPTER_PLAY, 1}, {CHAPTER_TRY, tries + 1}}));
    const int64_t coins = User().GetCoin();
    const int64_t gems = User().GetGem();
    const Moved win = Moves([this] {
        StoryManager::Instance().CheatWin();
        GoTo(AppState::UI);
    });
    EXPECT_EQ(win.at(BATTLE_CHAPTER_CLEAR), 1);
    EXPECT_EQ(win.at(CHAPTER_CLEAR), 1);
    // The counters hold totals: 50 coins and 30 gems were counted at the top of the test, and the
    // win adds what the purse gained since the run began.
    EXPECT_EQ(win.at(COIN_OBTAIN), 50 + User().GetCoin() - coins);
    EXPECT_EQ(win.at(GEM_OBTAIN), 30 + User().GetGem() - gems);
    // What else a win brings is left open, but only within this list: a report of another kind
    // fails and is named.
    for (const auto& [type, value] : win)
        EXPECT_THAT((std::array{BATTLE_CHAPTER_CLEAR, CHAPTER_CLEAR, COIN_OBTAIN, GEM_OBTAIN, BATTLE_ENEMY_KILL,
                                BATTLE_BOSS_KILL, USER_LEVEL, EQUIPMENT_ADD, EQUIPMENT_LEVEL, EQUIPMENT_QUALITY}),
                    testing::Contains(type))
            << EnumName(type);

    host.clock.MoveWallClock(TimeSpan::FromDays(1).TotalSeconds());
    // The first start's day made 1, and the claim a day later makes 2. Only this counter is
    // checked, as the reward itself may move others.
    EXPECT_EQ(Moves([] { DailyRewardManager::Instance().OnDayClaim(true); }).at(DAYS), 2);
}

} // namespace
