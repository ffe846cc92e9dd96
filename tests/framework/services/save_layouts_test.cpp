// The layouts of the services' files, byte for byte: each is stored, read at a launch, changed and written again.
#include "engine/app/system_clock.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/ab_tests/ab_test.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "framework/services/funnels/red_flags.h"
#include "framework/services/notifications/notification_manager.h"
#include "tests/support/framework_test.h"
#include "tests/support/save_bytes.h"

#include <cstring>

using namespace testing;

namespace {

constexpr const char* MANAGERS = R"(<AnalyticsExtensionsBase/><Analytics/><GameAnalyticsInterface/><PlaytimeManager/>
    <SessionManager/><RetentionManager/><Journey/><Query/><RedFlags/><AbTest config="config/test-ab-tests"/>
    <NotificationManager config="config/notifications"/>)";

// Each test puts files into the profile, launches the services on them and compares the bytes
// written afterwards, so a change in the order, width or count of the fields shows as a mismatch.
class ServiceSaveLayouts : public FrameworkTest {
protected:
    ServiceSaveLayouts() : FrameworkTest({"ab-tests"}) {}

    // Boots on a profile that holds these files.
    void BootWith(const std::vector<std::pair<std::string, Bytes>>& files) {
        // The files are written before the boot because the services have to find them at launch;
        // the Init event and a short run then let the launch make its own changes.
        for (const auto& [name, bytes] : files) host.disk.Write("Saves/" + name, bytes);
        Boot(MANAGERS);
        EventManager::Call<Events::Core::Init>();
        RunFor(1);
    }

    // Runs a little longer before reading, which leaves time for a change made just before the
    // call to be written.
    Bytes Saved(const std::string& name) {
        RunFor(1);
        return host.disk.Read("Saves/" + name);
    }
};

TEST_F(ServiceSaveLayouts, EngagementCountersAreReadAndWrittenInPlace) {
    const DateTime now = SystemClock::Now();
    const std::int64_t firstTicks = now.AddDays(-30).Ticks();
    const std::int64_t streakTicks = now.AddDays(-3).Ticks();
    BootWith({
        {"session.bin", Pack(0, 41)},
        {"retention.bin", Pack(0, firstTicks, streakTicks, 3)},
        {"playtime.bin", Pack(0, 12.5, TimeSpan::FromHours(100).ticks)},
    });
    EXPECT_EQ(Saved("session.bin"), Pack(0, 42));
    // The streak began three days ago with 3 counted, so this launch makes it 4, while both tick
    // values stay as stored.
    EXPECT_EQ(Saved("retention.bin"), Pack(0, firstTicks, streakTicks, 4));

    const Bytes playtime = Saved("playtime.bin");
    // Four bytes of int, eight of double and eight of ticks make 20.
    ASSERT_EQ(playtime.size(), 20u);
    // The play time grows while the test runs, so it can only be checked as larger than before. It
    // is copied out because offset 4 is not aligned for a double.
    double seconds = 0;
    std::memcpy(&seconds, playtime.data() + 4, sizeof seconds);
    EXPECT_GT(seconds, 12.5);
    EXPECT_EQ(Bytes(playtime.begin() + 12, playtime.end()), Pack(TimeSpan::FromHours(100).ticks));
}

TEST_F(ServiceSaveLayouts, MilestonesAndQueriesAddToWhatIsStored) {
    BootWith({
        {"journey.bin", Pack(0, 1, "Old")},
        {"query.bin", Pack(0, 1, "hungry", 1, "fed")},
        {"red-flags.bin", Pack(0, 1, "base", 1, "flag")},
    });
    EXPECT_EQ(Saved("journey.bin"), Pack(0, 2, "Old", "AppStart"));

    // Both answers hold, but "fed" is already stored for this query, so just "thin" is appended
    // and the inner count goes from 1 to 2.
    Query::Add("hungry", {{"fed", [] { return true; }}, {"thin", [] { return true; }}});
    RunFor(30);
    EXPECT_EQ(Saved("query.bin"), Pack(0, 1, "hungry", 2, "fed", "thin"));

    RedFlags::Add(
        "new", [] { return true; }, [] { return true; });
    RunFor(30);
    // There are two lists, each with its own count, and the new name lands in both because both of
    // its conditions return true.
    EXPECT_EQ(Saved("red-flags.bin"), Pack(0, 2, "base", "new", 2, "flag", "new"));
}

TEST_F(ServiceSaveLayouts, AbTestsKeepTheirVariantsAndAddTheMissingOnes) {
    BootWith({{"test.bin", Pack(1, 1, "price", "high", true)}});
    AbTest::Instance().Initialize();
    EXPECT_EQ(AbTest::Instance().GetVariant("price"), "high");
    // The stored variant keeps its true flag; the missing test is appended with false and the
    // count becomes 2.
    EXPECT_EQ(Saved("test.bin"), Pack(1, 2, "price", "high", true, "color", "red", false));
}

TEST_F(ServiceSaveLayouts, NotificationsKeepTheirStateAndAddEachSession) {
    host.services.Notifications().permissionHeld = false;
    const DateTime first = SystemClock::UtcNow().AddDays(-1);
    BootWith({{"notifications.bin", Pack(1, true, true, false, 0, 1, SystemClock::ToBinary(first), 3, 77)}});
    const std::vector<DateTime>& starts = NotificationManager::Instance().GetSessionStarts();
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], first);
    // The start of this launch cannot be known in advance, so the expected bytes take it from the
    // manager. The count of starts goes from 1 to 2 and the older one stays first.
    EXPECT_EQ(Saved("notifications.bin"),
              Pack(1, true, true, false, 0, 2, SystemClock::ToBinary(first), SystemClock::ToBinary(starts[1]), 3, 77));
}

// A custom notification still to come stays in the file, first, as it was.
TEST_F(ServiceSaveLayouts, AScheduledNotificationIsKeptFieldByField) {
    const DateTime due = SystemClock::Now().AddDays(2);
    const Bytes entry = Pack(1, 5, SystemClock::ToBinary(due), "USER_ENERGY", "full");
    Bytes stored = Pack(1, true, true, true, 1);
    stored.insert(stored.end(), entry.begin(), entry.end());
    const Bytes tail = Pack(0, 3, 77);
    stored.insert(stored.end(), tail.begin(), tail.end());
    BootWith({{"notifications.bin", stored}});
    const Bytes saved = Saved("notifications.bin");
    ASSERT_GE(saved.size(), 8 + entry.size());
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 4), Pack(1)) << "version";
    // The entry begins at byte 11: four bytes of version, three one-byte flags and the four-byte
    // count of entries.
    EXPECT_EQ(Bytes(saved.begin() + 11, saved.begin() + 11 + entry.size()), entry);
    EXPECT_EQ(Bytes(saved.end() - 8, saved.end()), Pack(3, 77)) << "the content's index and seed";
}

} // namespace
