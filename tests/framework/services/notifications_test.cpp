/*
 * Checks which notifications are planned, when they fire and what is reported of them. `system`
 * belongs to the host, so its requests and its permission outlast Quit and Launch, and LaunchAfter
 * can let notifications fire while the game is closed. ExpectLawful measures the whole schedule
 * against a limit with its own arithmetic, while the policy tests build a NotificationPolicy
 * directly and choose its present moment. Other tests boot the managers first and then schedule,
 * cancel or switch.
 */
#include "engine/app/system_clock.h"
#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"
#include "framework/services/notifications/notification_content.h"
#include "framework/services/notifications/notification_manager.h"
#include "framework/services/notifications/notification_policy.h"
#include "tests/support/framework_test.h"
#include "tests/support/journal.h"

#include <map>

using namespace testing;

namespace {

constexpr const char* MANAGERS = R"(<AnalyticsExtensionsBase/><Analytics/><GameAnalyticsInterface/><PlaytimeManager/>
                                    <SessionManager/><NotificationManager config="config/notifications"/>)";
constexpr double HOUR = 3600;

using Request = NotificationService::Request;

// In the week that begins on Monday, 4 January.
DateTime At(int day, int hour, int minute = 0) {
    return DateTime(2027, 1, day, hour, minute);
}

class NotificationsTest : public FrameworkTest {
protected:
    void LaunchAfter(double seconds) {
        // The clock moves only after Quit, so that what comes due fires with the game closed. The
        // journal is emptied before Launch, so that it holds the new launch alone.
        Quit();
        host.clock.MoveWallClock(seconds);
        host.services.Journal().Clear();
        Launch();
        Boot(MANAGERS);
    }

    std::vector<Request> WithTitle(std::string_view start) {
        std::vector<Request> found = system.Scheduled();
        std::erase_if(found, [&](const Request& request) { return !request.title.starts_with(start); });
        return found;
    }

    static void ScheduleEnergy(DateTime time) {
        // Title and text are left empty; the manager supplies its own, beginning with "⚡ Energy
        // Full!".
        NotificationManager::Schedule("user-energy", time, "", "", NotificationFeel::NONE);
    }

    static void Switch(bool on) {
        Preferences::SetNotifications(on);
        NotificationManager::OnPreferenceChanged();
    }

    // The rules, said again in plain arithmetic.
    void ExpectLawful(NotificationPolicy::Limit limit) {
        const DateTime now = SystemClock::Now();
        // A day begins at 23:00 here: the added hour moves 23:30 on the 4th into the 5th.
        const auto dayOf = [](DateTime time) { return time.AddHours(1).Ticks() / TimeSpan::TICKS_PER_DAY; };
        std::map<int64_t, int> perDay, perWeek;
        DateTime previous;
        for (const Request& request : system.Scheduled()) {
            const DateTime time = request.fireTime;
            EXPECT_GE((time - now).TotalMinutes(), 29.9);
            // Relies on the requests coming in order of time; the first is compared with a default
            // DateTime and passes.
            EXPECT_GE((time - std::exchange(previous, time)).TotalMinutes(), 59);
            EXPECT_THAT(time.TimeOfDay().TotalHours(), AllOf(Ge(9), Le(23)));
            ++perDay[dayOf(time) - dayOf(now)];
            ++perWeek[(dayOf(time) - dayOf(now)) / 7];
        }
        // The hours until 23:00: at 16:00 they are 24 - 17 = 7. Today's share of the limit is that
        // part of the 14 hours from 9:00 to 23:00, and the 0.51 allows for rounding.
        const double hoursLeft = 24 - now.AddHours(1).TimeOfDay().TotalHours();
        for (const auto& [day, count] : perDay)
            EXPECT_LE(count, day > 0 ? limit.day : limit.day * hoursLeft / 14 + 0.51);
        for (const auto& [week, count] : perWeek) EXPECT_LE(count, limit.week);
        // Keeps a thin schedule from passing: the first week needs at least four, or one less than
        // a smaller limit, and the plan has to reach week 24 or beyond.
        EXPECT_GE(perWeek[0], std::min(limit.week, 5) - 1);
        EXPECT_GE(perWeek.rbegin()->first, 24);
    }

    LocalNotifications& system = host.services.Notifications();
};

TEST_F(NotificationsTest, EveryRebuildOfAWeekObeysTheRules) {
    Boot(MANAGERS);
    int mostInAWeek = 0;
    for (int launch = 0; launch < 48; ++launch) {
        // The play time climbs through every row of the limits.
        const double playtime = std::pow(launch, 3.5);
        GameSave save = GameSave::ForWriting(0);
        save.WriteDouble(playtime);
        save.WriteLong(0);
        save.Save("playtime.bin");
        // 48 steps of 3.55 h make 170.4 h, a little over a week, so the launches meet each weekday
        // at varied hours.
        LaunchAfter(3.55 * HOUR);

        SCOPED_TRACE(SystemClock::Now().ToString());
        const auto config = ReadAs<NotificationConfig>(DataFiles::Table("config/notifications"));
        const NotificationPolicy::Limit limit = NotificationPolicy::LIMIT_TABLE[config.GetLimitIndex(playtime + 1)];
        ExpectLawful(limit);
        // These calls may rebuild the schedule but must not add to it, or the limits and gaps
        // would break.
        EventManager::Call<Events::Core::Init>();
        Switch(true);
        EventManager::Call<Events::Core::Init>();
        ExpectLawful(limit);
        mostInAWeek = limit.week;
    }
    // The last launch has 47^3.5 s, about 198 hours, and must have reached the last row.
    EXPECT_EQ(mostInAWeek, NotificationPolicy::LIMIT_TABLE.back().week);
}

TEST_F(NotificationsTest, TheEdgesOfTheLimitsAndMargins) {
    const auto policy = [](DateTime now, std::vector<DateTime> taken = {}) {
        return NotificationPolicy(now, NotificationPolicy::LIMIT_TABLE[0], std::move(taken));
    };
    // With one allowed a day and 1 hour left, 1 / 14 rounds to 0. At 16:00 it is 7 / 14, and at
    // 10:00 it is 13 / 14, which rounds to 1.
    EXPECT_TRUE(policy(At(4, 22)).AreLimitsViolated(At(4, 22, 45)));
    EXPECT_TRUE(policy(At(4, 16)).AreLimitsViolated(At(4, 20))) << "a half rounds to 0";
    EXPECT_FALSE(policy(At(4, 10)).AreLimitsViolated(At(4, 20)));
    // 23:30 already belongs to the 5th, and 23.5 / 14 = 1.68 rounds to 2, so a second one fits.
    // Seen from 10:00 on the 4th, the 5th is a later day with room for one.
    EXPECT_FALSE(policy(At(4, 23, 30), {At(5, 10)}).AreLimitsViolated(At(5, 20)));
    EXPECT_TRUE(policy(At(4, 10), {At(5, 10)}).AreLimitsViolated(At(5, 20)));

    EXPECT_FALSE(policy(At(4, 10), {At(4, 12)}).ArePoliciesViolated(At(4, 12, 59)));
    EXPECT_TRUE(policy(At(4, 10), {At(4, 12)}).ArePoliciesViolated(At(4, 12, 58)));

    EXPECT_THAT(NotificationPolicy::DelayOnNightTime(At(5, 2)), AllOf(Ge(At(5, 9)), Lt(At(5, 10))));
    for (const DateTime edge : {At(4, 23), At(5, 9)}) EXPECT_EQ(NotificationPolicy::DelayOnNightTime(edge), edge);
}

TEST_F(NotificationsTest, HotSpotsFollowTheWeekAndThePlayer) {
    // Two starts lie between 11:00 and 14:00 and one just before, at 10:59, so the player's own
    // spot is 11:00 to 14:00.
    const std::vector starts{At(1, 10, 59), At(2, 11), At(3, 13, 59)};
    const auto planned = [&](const std::string& id) {
        for (const NotificationContext& context : NotificationPolicy(At(9, 12), {6, 24}, {}).Plan(starts))
            if (context.id == id) return context.dateTime;
        // A default DateTime means that the plan has no such id.
        return DateTime();
    };
    EXPECT_THAT(planned("DailyHotSpot_d1h21"), AllOf(Ge(At(10, 20)), Lt(At(10, 22))));
    EXPECT_THAT(planned("WeeklyHotSpot_w0h21Sat"), AllOf(Ge(At(16, 20)), Lt(At(16, 22))));
    EXPECT_THAT(planned("UserHotSpot_d2"), AllOf(Ge(At(11, 11)), Lt(At(11, 14))));
    EXPECT_EQ(planned("UserHotSpot_d0"), DateTime());

    AppConfig config = App::Config();
    // `planned` makes a new policy at each call, so the changed store takes effect: the weekly
    // spot moves from Saturday to Thursday, the 14th.
    config.targetStore = App::Store::MYKET;
    App::SetCurrentConfig(config);
    EXPECT_THAT(planned("WeeklyHotSpot_w0h21Thu"), AllOf(Ge(At(14, 20)), Lt(At(14, 22))));
}

TEST_F(NotificationsTest, PlaceholdersAreFilled) {
    const auto build = [](const char* raw) { return NotificationContent::BuildString(raw, NotificationFeel::NONE, 2); };
    EXPECT_THAT(build("{NAME} {neighbors} {other}!"), MatchesRegex("[A-Z][a-z]+ ([5-9]|1[0-5]) ! "));
    // A placeholder runs from an open brace to the next closing one, so "{ b {name}" is a single
    // unknown name and vanishes. The last brace is never closed and stays.
    EXPECT_EQ(build("a { b {name} c { d"), "a  c { d ");
    EXPECT_THAT(build("{Hungry}"), AnyOf("😛 ", "😋 ", "🤤 "));
    // One space and three emoji of 4 bytes each, 13 bytes in all.
    EXPECT_EQ(NotificationContent::BuildString("", NotificationFeel::HUNGRY, 3).size(), 1 + 3 * strlen("😛"));
}

TEST_F(NotificationsTest, ACustomNotificationIsReplacedCancelledAndRestored) {
    Boot(MANAGERS);
    ScheduleEnergy(At(4, 15));
    // The same id replaces the request for 15:00 instead of adding a second.
    ScheduleEnergy(At(4, 16));
    ASSERT_THAT(WithTitle("⚡ Energy Full! ⚡ "), ElementsAre(Field(&Request::fireTime, At(4, 16))));
    NotificationManager::Cancel("user-energy");
    EXPECT_THAT(WithTitle("⚡"), IsEmpty());

    // Custom notifications come back through this event: after switching off and on, exactly one
    // is scheduled again.
    EventManager::AddListener<Events::Notifications::RescheduleNotifications>(this, [] { ScheduleEnergy(At(4, 17)); });
    Switch(false);
    EventManager::Call<Events::Core::Init>();
    EXPECT_THAT(system.Scheduled(), IsEmpty());
    Switch(true);
    EventManager::Call<Events::Core::Init>();
    EXPECT_THAT(WithTitle("⚡"), SizeIs(1));
    EXPECT_THAT(system.Scheduled(), SizeIs(Gt(15)));

    // What comes due while the game is running is logged and not displayed.
    host.clock.MoveWallClock(8.5 * HOUR);
    Step();
    EXPECT_TRUE(HasLogged("Come back and fight!"));
    EXPECT_THAT(system.displayed, IsEmpty());
}

TEST_F(NotificationsTest, WhatFiredWhileClosedIsReportedOnceAndItsContentMovesOn) {
    Boot(MANAGERS);
    const std::vector<Request> before = system.Scheduled();
    // Due together with the first planned one, so three have fired by a second after before[1].
    ScheduleEnergy(before[0].fireTime);
    Step();
    // The id has to be read now, while the request is still scheduled.
    system.respondedId = WithTitle("⚡")[0].id;
    LaunchAfter((before[1].fireTime - SystemClock::Now()).TotalSeconds() + 1);
    EXPECT_THAT(JournalLines(host, "notification "), SizeIs(3));
    EXPECT_THAT(JournalLines(host, "design Notification:Context:Received:"),
                ElementsAre("CUSTOM_USER_ENERGY 1", StartsWith("STANDARD_"), StartsWith("STANDARD_")));
    EXPECT_THAT(JournalLines(host, "design Notification:Content:Responded:"), ElementsAre("CUSTOM_USER_ENERGY 1"));
    // Drops what follows the last space, so that only the wording is compared. Two planned
    // contents were used up, and the new schedule goes on with the third.
    const auto words = [](const Request& request) { return request.title.substr(0, request.title.rfind(' ')); };
    EXPECT_EQ(words(system.Scheduled()[0]), words(before[2]));

    LaunchAfter(1);
    EXPECT_THAT(JournalLines(host, "design Notification:Co"), IsEmpty());
}

TEST_F(NotificationsTest, ThePermissionIsAskedOnceAndItsChangesAreReported) {
    system.permissionHeld = false;
    system.permissionAnswer = NotificationService::PermissionAnswer::DENIED;
    Boot(MANAGERS);
    for (int attempt = 0; attempt < 2; ++attempt) {
        NotificationManager::RequestAuthorization();
        RunFor(0.5);
        // A second question would now be granted, so the empty schedule shows that none was asked.
        system.permissionAnswer = NotificationService::PermissionAnswer::GRANTED;
    }
    EXPECT_THAT(system.Scheduled(), IsEmpty());
    EXPECT_THAT(JournalLines(host, "design Notification:Authorization:"), ElementsAre("Eligible 1", "Declined 1"));

    // The permission changes without a request from the game, and the next launch reports it as
    // "AuthorizedLater".
    system.permissionHeld = true;
    LaunchAfter(1);
    EXPECT_THAT(system.Scheduled(), Not(IsEmpty()));
    Switch(false);
    EXPECT_THAT(JournalLines(host, "design Notification:Authorization:"),
                ElementsAre("AuthorizedLater 1", "Eligible 1", "DeclinedLater 1"));
}

TEST_F(NotificationsTest, ADamagedFileKeepsWhatCameBeforeTheDamage) {
    Boot(MANAGERS);
    // The first pair breaks inside the list, so one start is kept and the index is not reached.
    // The second gets through the list and breaks at -7, so both starts stay and the seed is 0.
    for (const auto& [lastStart, contentIndex] : {std::pair<int64_t, int>{DateTime::MAX_TICKS + 1, 1}, {0, -7}}) {
        GameSave save = GameSave::ForWriting(1);
        for (int flag = 0; flag < 3; ++flag) save.WriteBool(true);
        save.WriteInt(0);
        save.WriteList(std::vector{At(2, 20).Ticks(), lastStart}, [&](int64_t start) { save.WriteLong(start); });
        save.WriteInt(contentIndex);
        save.WriteInt(99);
        save.Save(NotificationSave::SAVE_FILE_NAME);
        LaunchAfter(1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("out of range")));
        EXPECT_THAT(NotificationManager::Instance().GetSessionStarts(),
                    AllOf(SizeIs(lastStart ? 1 : 2), Contains(At(2, 20))));
        EXPECT_EQ(NotificationManager::Instance().GetContentSeed(), 0);
        EXPECT_THAT(system.Scheduled(), Not(IsEmpty()));
    }
}

} // namespace
