/*
 * Records what Analytics passes to its providers and compares it with lists of strings. Recorder
 * turns the calls into lines, Saboteur throws, and Gate switches sending off. StartWith reboots
 * with a new Recorder while the files on disk stay, which is how a test reaches from one launch to
 * the next. Take empties the recorder, so an expectation covers what came since the last Take or
 * start.
 */
#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/settings/preferences.h"
#include "framework/services/analytics/analytics.h"
#include "framework/services/analytics/analytics_extensions_base.h"
#include "framework/services/analytics/analytics_provider_interface.h"
#include "framework/services/engagement/playtime_manager.h"
#include "framework/services/engagement/retention_manager.h"
#include "framework/services/engagement/session_manager.h"
#include "tests/support/framework_test.h"

using namespace testing;

class Recorder final : public IAnalyticsProviderInterface {
public:
    std::string GetName() const override { return "Recorder"; }
    void Init() override { events.push_back("Init"); }
    void SendCustomEvent(const EventParts& parts, int value) override {
        // The parts Social and Share with the value 1 become "Social:Share=1".
        events.push_back(Format("{0}={1}", Strings::Join(parts, ":"), value));
    }
    void SendResourceEvent(ResourceFlowType flow, const std::string& currency, float amount, const std::string&,
                           const std::string& itemId) override {
        events.push_back(
            Format("{0}{1} {2} {3}", flow == ResourceFlowType::SINK ? "-" : "+", amount, currency, itemId));
    }

    std::vector<std::string> events;
};
REGISTER_COMPONENT(Recorder);

class Saboteur final : public IAnalyticsProviderInterface {
    std::string GetName() const override { return "Sabotage"; }
    void SendCustomEvent(const EventParts&, int) override { throw std::runtime_error("boom"); }
};
REGISTER_COMPONENT(Saboteur);

class Gate final : public AnalyticsExtensionsBase {
public:
    bool IsAnalyticsActive() const override { return open; }

    bool open = true;
};
REGISTER_COMPONENT(Gate);

namespace {

class AnalyticsTest : public FrameworkTest {
protected:
    // The recorded events that begin with `prefix`; all are forgotten.
    static std::vector<std::string> Take(std::string_view prefix = "") {
        // Empties the whole list, including the events that the prefix then drops, so a second
        // Take cannot look for them.
        auto events = std::exchange(Scene::Current().FindComponent<Recorder>()->events, {});
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }

    void StartWith(const std::string& managers) {
        Reboot("<Gate/><Recorder/><Analytics/><PlaytimeManager/>" + managers);
    }

    void StayAway(double seconds) {
        // The clock moves between the two switches, so that the time counts as spent in the
        // background.
        Engine::Current().SetInBackground(true);
        host.clock.Advance(seconds);
        Engine::Current().SetInBackground(false);
    }
};

TEST_F(AnalyticsTest, ShorthandsBecomeEvents) {
    StartWith("");
    Preferences::SetSound(false);
    Preferences::SetLocale("en");
    Analytics::SendPreferenceChange("Language", "de");
    Analytics::SendScreenTime("Shop", 12.9f);
    Analytics::SendEarnGems(5, Analytics::GemSource::ROULETTE);
    // A value outside the enumeration gives no event. SetLocale("en") leaves none either, and 12.9
    // s is cut to 12.
    Analytics::SendEarnGems(5, static_cast<Analytics::GemSource>(9));
    Analytics::SendSpendGems(2, Analytics::GemSink::SKIN);
    Analytics::SendIapFail("Pack", "gems", "Shop");
    EXPECT_THAT(Take(),
                ElementsAre("Init", "Preferences:Sound:Off=1", "Preferences:Language:de=1", "UI:ScreenTime:Shop=12",
                            "+5 Gem Roulette", "-2 Gem Skin", "Monetization:Iap:gems:Shop:Fail=0"));
}

TEST_F(AnalyticsTest, OneProvidersFailureStopsNobodyButTheGateStopsAll) {
    Gate& gate = Boot("<Gate/><Saboteur/><Recorder/>").Get<Gate>();
    Analytics::SendShare();
    gate.open = false;
    Analytics::SendInstagram();
    EXPECT_THAT(Take(), ElementsAre("Social:Share=1"));
    // One error and not two: the closed gate kept the second event from Saboteur as well.
    EXPECT_THAT(TakeErrors(), ElementsAre("Error sending event for provider \"Saboteur\": boom"));
}

TEST_F(AnalyticsTest, TheFrameRateIsReportedEveryThreeMinutes) {
    StartWith("<FpsAnalytics/>");
    EventManager::Call<Events::Core::Init>();
    // With three minutes between reports, one by 189 s and another by 191 s put the first about 10
    // s after the start.
    RunFor(189);
    EXPECT_THAT(Take("GA"), ElementsAre(AnyOf("GA:AverageFPS=59", "GA:AverageFPS=60")));
    RunFor(2);
    EXPECT_THAT(Take("GA"), SizeIs(1));
}

TEST_F(AnalyticsTest, EachPlaytimeThresholdIsReportedOnceOverAllLaunches) {
    StartWith("");
    RunFor(25);
    // If these 500 s counted as play time, the threshold of 30 s would already be in the list
    // below.
    StayAway(500);
    EXPECT_THAT(Take("Eng"), ElementsAre("Engagement:Playtime:0000_00_00=1", "Engagement:Playtime:0000_00_10=1"));
    StartWith("");
    EXPECT_NEAR(PlaytimeManager::Instance().GetPlaytimeSeconds(), 20, 0.5) << "it is saved every 10 s";
    // The 5 s since the last save are lost, so 11 more lead from 20 to 31 and pass only the
    // threshold of 30.
    RunFor(11);
    EXPECT_THAT(Take("Eng"), ElementsAre("Engagement:Playtime:0000_00_30=1"));

    GameSave veteran = GameSave::ForWriting(0);
    // 6000 hours played, but reported only up to 20 minutes: the next launch makes up for the 48
    // thresholds from 25 minutes to 5000 hours. The double has to be written before the long.
    veteran.WriteDouble(6000 * 3600);
    veteran.WriteLong(TimeSpan::FromMinutes(20).ticks);
    veteran.Save("playtime.bin");
    StartWith("");
    RunFor(10);
    const std::vector<std::string> backlog = Take("Eng");
    ASSERT_THAT(backlog, SizeIs(48));
    EXPECT_EQ(backlog.front(), "Engagement:Playtime:0000_25_00=1");
    EXPECT_EQ(backlog.back(), "Engagement:Playtime:5000_00_00=1");
}

TEST_F(AnalyticsTest, APlaytimeThatIsNoNumberCountsFromZeroAgain) {
    StartWith("");
    GameSave damaged = GameSave::ForWriting(0);
    // NaN stays NaN whatever is added to it, and it compares as false with any threshold, so it
    // must not be kept.
    damaged.WriteDouble(std::nan(""));
    damaged.WriteLong(0);
    damaged.Save("playtime.bin");
    StartWith("");
    RunFor(3);
    EXPECT_EQ(PlaytimeManager::Instance().GetWholePlaytimeSeconds(), 3);
}

TEST_F(AnalyticsTest, SessionsOpenAtLaunchAndAfterALongAbsence) {
    StartWith("<SessionManager/>");
    EventManager::Call<Events::Core::Init>();
    // A second Init in the same launch opens no second session.
    EventManager::Call<Events::Core::Init>();
    EXPECT_THAT(Take("Eng"), ElementsAre("Engagement:Session:Hour:09=0", "Engagement:Session:Start:01=0"));
    StayAway(89);
    EXPECT_EQ(SessionManager::Instance().GetSession(), 1);
    StayAway(90.01);
    EXPECT_EQ(SessionManager::Instance().GetSession(), 2);

    StartWith("<SessionManager/>");
    // The count of 2 survives the restart, and without an Init no session opens by itself, so 97
    // calls lead to 99. After that only the hour is reported.
    for (int session = 3; session <= 99; ++session) SessionManager::Instance().NewSessionStarted();
    EXPECT_EQ(Take().back(), "Engagement:Session:Start:99=0");
    SessionManager::Instance().NewSessionStarted();
    EXPECT_THAT(Take(), ElementsAre(HasSubstr("Hour")));
}

TEST_F(AnalyticsTest, RetentionCountsConsecutiveDays) {
    // Days since the previous launch and the count expected: the same day keeps it, the next day
    // adds one, and a gap of 2 or 23 days sets it back to 1.
    const std::pair<int, int> daysLaterAndCount[] = {{0, 1}, {1, 2}, {0, 2}, {1, 3}, {2, 1}, {23, 1}, {1, 2}};
    for (const auto& [daysLater, count] : daysLaterAndCount) {
        host.clock.Advance(daysLater * 86400);
        Reboot("<RetentionManager/>");
        EXPECT_EQ(RetentionManager::Instance().GetConsecutiveDayCount(), count) << host.clock.UtcNow().ToString();
    }

    Quit();
    // Written after Quit, while no manager is running; unusable content counts as a first day.
    host.disk.Write("Saves/retention.bin", Bytes(24, 0x7F));
    Reboot("<RetentionManager/>");
    EXPECT_EQ(RetentionManager::Instance().GetConsecutiveDayCount(), 1);
}

} // namespace
