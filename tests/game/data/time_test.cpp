/*
 * Checks the game's shiftable clock and a value that refills with time, mostly through the bytes
 * of their save files. A test plants a file, lets a restart, a cloud-save event or a new counter
 * read it, and compares the outcome with the host's clock. The counter fixture builds on the clock
 * fixture, as refills are reckoned in the game's time. A file has to be in place before whatever
 * reads it.
 */
#include "engine/app/system_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save_manager.h"
#include "game/data/time/game_date_time.h"
#include "game/data/time/time_chargeable_value.h"
#include "tests/support/framework_test.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// `head`, followed by the number in little-endian order.
Bytes WithLong(Bytes head, int64_t number) {
    // Lowest byte first, eight in total: 0x0102 appends 02 01 and six zero bytes.
    for (int shift = 0; shift < 64; shift += 8) head.push_back(static_cast<uint8_t>(number >> shift));
    return head;
}

class GameClock : public FrameworkTest {
protected:
    GameClock() { Boot("<GameDateTime/>"); }

    Bytes ReadSave(const std::string& name) {
        Internal::GameSaveManager::Instance().Flush();
        return host.disk.Read("Saves/" + name);
    }

    // With no backup behind it.
    void WriteSave(const std::string& name, const Bytes& bytes) {
        // Flushed first, or a save still waiting to be written could later replace the bytes
        // planted here.
        Internal::GameSaveManager::Instance().Flush();
        host.disk.Write("Saves/" + name, bytes);
        host.disk.Remove("Saves/" + name + "1");
    }
};

TEST_F(GameClock, SkipsAddUpAndSurviveARestart) {
    EXPECT_EQ(ReadSave("game-date-time.bin"), Bytes(13, 0));
    GameDateTime::Skip(TimeSpan::FromDays(3));
    GameDateTime::Skip(TimeSpan::FromDays(-1));
    // 3 - 1 = 2 days of 864'000'000'000 ticks.
    EXPECT_EQ(ReadSave("game-date-time.bin"), WithLong({0, 0, 0, 0, 1}, 1'728'000'000'000));

    Reboot("<GameDateTime/>");
    EXPECT_EQ(GameDateTime::UtcNow(), SystemClock::UtcNow().AddDays(2));
    EXPECT_EQ(GameDateTime::Today(), DateTime(2027, 1, 6));

    // The loaded offset replaces the two days instead of adding to them: 5 hours behind, not 43
    // ahead.
    WriteSave("game-date-time.bin", WithLong({0, 0, 0, 0, 1}, TimeSpan::FromHours(-5).ticks));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(GameDateTime::Now(), SystemClock::Now().AddHours(-5)) << "a cloud copy's offset holds at once";
}

TEST_F(GameClock, IgnoresAnOffsetBeyondTheCalendar) {
    WriteSave("game-date-time.bin", WithLong({0, 0, 0, 0, 1}, INT64_MAX));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(GameDateTime::Now(), SystemClock::Now());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // Some 9'993 years more pass the end of the calendar. Unlike the loaded offset above, this one
    // logs an error; the clock stays put in both cases.
    GameDateTime::Skip(TimeSpan::FromDays(10'000 * 365));
    EXPECT_EQ(GameDateTime::Now(), SystemClock::Now());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Exception in GameDateTime.Now: ")));
}

TEST_F(GameClock, DropsAnOffsetThatDamageHasMoved) {
    // A day ahead, with each bit flipped in turn, and with two high bytes changed: days or years ahead, such a clock
    // would end every dated window at once and pay it.
    const int64_t day = TimeSpan::FromDays(1).ticks;
    std::vector<int64_t> damaged{day + (int64_t{0x5908} << 40)};
    // The shift binds before the xor, so each entry has one bit flipped. None of the damaged
    // offsets is a whole number of seconds, as a power of two is no multiple of the 10'000'000
    // ticks in one.
    for (int bit = 0; bit < 64; ++bit) damaged.push_back(day ^ int64_t{1} << bit);
    for (const int64_t ticks : damaged) {
        WriteSave("game-date-time.bin", WithLong({0, 0, 0, 0, 1}, ticks));
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
        EXPECT_EQ((GameDateTime::Now() - SystemClock::Now()).TotalSeconds(), 0) << ticks;
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    // What the clock writes itself it reads back.
    GameDateTime::Skip(TimeSpan::FromSeconds(90.5));
    Reboot("<GameDateTime/>");
    // The half second is lost: 90.5 skipped reads 90 after the restart.
    EXPECT_EQ((GameDateTime::Now() - SystemClock::Now()).TotalSeconds(), 90);
}

class Counter : public GameClock {
protected:
    // Ends in the "test" that Make passes as a name; if the two differed, the planted files would
    // go unread.
    static constexpr const char* FILE_NAME = "time-chargeable-value-test.bin";

    static Bytes File(uint8_t value, DateTime lastFill) {
        // The leading 1 tells this layout from the older one, which starts with 0. Files the
        // counter writes carry bit 62 over the ticks as well.
        return WithLong({1, 0, 0, 0, value, 0, 0, 0}, lastFill.Ticks() | int64_t{1} << 62);
    }

    static Bytes OldFile(uint8_t value, std::string_view date) {
        Bytes bytes{0, 0, 0, 0, value, 0, 0, 0, static_cast<uint8_t>(date.size())};
        bytes.insert(bytes.end(), date.begin(), date.end());
        return bytes;
    }

    // Holds up to 5 and reads its file on construction; with no file it starts full.
    TimeChargeableValue Make(int refillSeconds = 600, bool callbackWorksExternally = false) {
        return {"test",
                5,
                refillSeconds,
                [this](int value) { heard.push_back(value); },
                TimeChargeableValue::NotificationData{},
                callbackWorksExternally};
    }

    std::vector<int> heard;
    const DateTime now = GameDateTime::UtcNow();
};

TEST_F(Counter, CatchesUpAndCarriesThePartOfAnIntervalOver) {
    // 1450 s hold two intervals of 600 and leave 250: the value goes from 1 to 3, the next fill is
    // due in 350 s and the saved date lies 250 s back. The callback hears 3 once, not 2 and then
    // 3.
    WriteSave(FILE_NAME, File(1, now.AddSeconds(-1450)));
    const TimeChargeableValue counter = Make();
    EXPECT_THAT(heard, ElementsAre(3));
    EXPECT_EQ(counter.GetNextFillTime(), now.AddSeconds(350));
    EXPECT_EQ(ReadSave(FILE_NAME), File(3, now.AddSeconds(-250)));
}

TEST_F(Counter, LoadsOldAndDamagedFiles) {
    struct Case {
        const char* what;
        Bytes file;
        int refillSeconds;
        int value;
    };
    // Refilling stops at 5, but a saved 9 is kept. From the calendar's first day, one-second
    // intervals number over 60 billion, past an int's range. A bad date costs just the refill, so
    // 1 stays 1, while a file that cannot be read yields a full counter. The negative value is
    // INT_MIN and becomes 0.
    const Case cases[] = {
        {"capped", File(3, now.AddSeconds(-1450)), 600, 5},
        {"above the maximum", File(9, now.AddSeconds(-1450)), 600, 9},
        {"more intervals than an int holds", File(1, DateTime()), 1, 5},
        {"date as text", OldFile(1, "01/04/2027 08:45:00"), 600, 2},
        {"text that is no date", OldFile(1, "soon"), 600, 1},
        {"negative", WithLong({1, 0, 0, 0, 0, 0, 0, 0x80}, now.Ticks() | int64_t{1} << 62), 600, 0},
        {"unreadable", {7}, 600, 5},
        {"cut short", {1, 0, 0, 0, 2, 0, 0, 0, 9}, 600, 5},
    };
    for (const Case& each : cases) {
        WriteSave(FILE_NAME, each.file);
        EXPECT_EQ(Make(each.refillSeconds).Get(), each.value) << each.what;
    }
    TakeErrors();
}

TEST_F(Counter, RecoversFromADateAtTheEndOfTheCalendar) {
    // An interval added to this date would not fit the calendar.
    WriteSave(FILE_NAME, File(1, DateTime(DateTime::MAX_TICKS)));
    const TimeChargeableValue counter = Make();
    Step(5);
    EXPECT_EQ(counter.Get(), 1);
    EXPECT_EQ(counter.GetNextFillTime(), now.AddSeconds(600)) << "a date still to come counts as now";
}

TEST_F(Counter, AClockSetBackNeitherHoldsNorHastensTheRefill) {
    const double back[] = {3600, 86'400, 365 * 86'400.0, (now - DateTime(1970, 1, 1)).TotalSeconds()};
    for (const double seconds : back) {
        SCOPED_TRACE(seconds);
        // Half an interval has passed. Whether the move keeps that half or starts the interval
        // anew, 601 s bring one point and 1201 s bring two, so the test allows both.
        WriteSave(FILE_NAME, File(1, GameDateTime::UtcNow().AddSeconds(-300)));
        const TimeChargeableValue counter = Make();
        host.clock.MoveWallClock(-seconds); // while it runs
        RunFor(601);
        EXPECT_EQ(counter.Get(), 2);
        RunFor(600);
        EXPECT_EQ(counter.Get(), 3);
        host.clock.MoveWallClock(seconds);
    }
    for (const double seconds : back) {
        SCOPED_TRACE(seconds);
        // The saved date lies ahead, as after a clock set back between launches, and counts as the
        // moment of loading.
        WriteSave(FILE_NAME, File(1, GameDateTime::UtcNow().AddSeconds(seconds))); // before a launch
        const TimeChargeableValue counter = Make();
        EXPECT_EQ(counter.Get(), 1);
        RunFor(1201);
        EXPECT_EQ(counter.Get(), 3);
    }
}

TEST_F(Counter, SpendingFromFullStartsAWholeInterval) {
    TimeChargeableValue counter = Make(10);
    RunFor(7);
    // The 7 s spent full count for nothing: the next point comes 10 s after this, not 3.
    counter.Consume(2);
    RunFor(9.5);
    EXPECT_EQ(counter.Get(), 3);
    RunFor(25);
    EXPECT_THAT(heard, ElementsAre(4, 5));
}

TEST_F(Counter, MayBeOverfilledButNotOverdrawn) {
    TimeChargeableValue counter = Make(600, true);
    // 5 - 7 is logged as -2 and held at 0. Adding 8 may pass the maximum, and Fill brings that
    // down to 5. With the flag set the callback hears these changes too; in the test above it
    // heard refills alone.
    counter.Consume(7);
    counter.Add(8);
    counter.Fill();
    EXPECT_THAT(heard, ElementsAre(0, 8, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre("Negative value for test: -2"));
    EXPECT_THROW(Make(0), std::invalid_argument);
}

TEST_F(Counter, RemindsWhenFullUnlessThatIsWithinAMinute) {
    TimeChargeableValue counter = Make();
    EXPECT_FALSE(counter.GetReminderDelay());
    counter.Consume(1);
    Step();
    EXPECT_EQ(counter.GetReminderDelay(), TimeSpan::FromSeconds(599));
    counter.Consume(2);
    // Three points are missing: 3 * 600 s, less the time since the first was spent.
    EXPECT_EQ(counter.GetReminderDelay(), TimeSpan::FromSeconds(1799));
    counter.Add(2);
    // One point is missing, and the skip leaves under 40 s of its interval.
    GameDateTime::Skip(TimeSpan::FromSeconds(560));
    EXPECT_FALSE(counter.GetReminderDelay());
}

TEST_F(Counter, TakesTheValueOfACloudCopy) {
    // Made before the file exists, so the 2 can come only from the event.
    const TimeChargeableValue counter = Make();
    WriteSave(FILE_NAME, File(2, now));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_EQ(counter.Get(), 2);
}

} // namespace
