/*
 * Checks that milestones, query states, red flags and test groups are reported once in an
 * installation. Conditions given to Add are polled while time runs, so a test changes a captured
 * bool and calls Reported, which runs half a second and then reads the journal. Reboot drops the
 * conditions but keeps the files: conditions have to be added again, while what was reported stays
 * known.
 */
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/services/ab_tests/ab_test.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "framework/services/funnels/red_flags.h"
#include "tests/support/framework_test.h"
#include "tests/support/journal.h"

using namespace testing;

namespace {

constexpr const char* MANAGERS = R"(<Analytics/><GameAnalyticsInterface/><PlaytimeManager/><Journey/><Query/><RedFlags/>
                                    <AbTest config="config/test-ab-tests"/>)";

class FunnelsTest : public FrameworkTest {
protected:
    FunnelsTest() : FrameworkTest({"ab-tests"}) { Boot(MANAGERS); }

    // Lets the pollers run, and gives the ids of the events of that kind since the last call.
    std::vector<std::string> Reported(const std::string& kind) {
        RunFor(0.5);
        std::vector<std::string> ids = JournalLines(host, "design " + kind + ":");
        // Keeps the id before the first space. The line must have one, since resizing to npos
        // would throw.
        for (std::string& id : ids) id.resize(id.find(' '));
        // Drops lines of every kind, so other journal lines have to be read before this call.
        host.services.Journal().Clear();
        return ids;
    }

    void Store(const char* file, int version, const std::function<void(GameSave&)>& write) {
        GameSave save = GameSave::ForWriting(version);
        write(save);
        save.Save(file);
        RunFor(0.5);
    }
};

TEST_F(FunnelsTest, AMilestoneIsReportedOnceInAnInstallation) {
    bool rich = false;
    Journey::Add("Rich", [&] { return rich; });
    // Rich has a condition, so sending it by hand reports nothing while that is false.
    Journey::Send("Rich");
    Journey::Add("Broken", []() -> bool { throw std::runtime_error("no wallet"); });
    Journey::Send("Tap");
    Journey::Send("Tap");
    EXPECT_THAT(Reported("Journey"), ElementsAre("AppStart", "Tap"));
    // The throwing condition is reported once and does not keep the other milestones back.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no wallet")));
    rich = true;
    EXPECT_THAT(Reported("Journey"), ElementsAre("Rich"));

    Reboot(MANAGERS);
    Journey::Send("Tap");
    EXPECT_THAT(Reported("Journey"), IsEmpty());
}

TEST_F(FunnelsTest, ALoadedFileAddsWhatCameBeforeItsDamage) {
    Reported("Journey");
    Store(Journey::SAVE_FILE_NAME, 0, [](GameSave& save) {
        // Promises two billion names but holds one: reading keeps "Elsewhere" and fails at the
        // next.
        save.WriteInt(2'000'000'000);
        save.WriteString("Elsewhere");
    });
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    for (const char* name : {"AppStart", "Elsewhere", "New"}) Journey::Send(name);
    EXPECT_THAT(Reported("Journey"), ElementsAre("New"));
    // AppStart, Elsewhere and New: the loaded names joined those already known and did not replace
    // them.
    EXPECT_EQ(GameSave::ForReading(Journey::SAVE_FILE_NAME).ReadInt(0), 3);
}

TEST_F(FunnelsTest, AQueryStateNeedsEveryStateBeforeIt) {
    bool tried = true, lost = false;
    const auto add = [&] {
        Query::Add("not-WON-ch-1", {{"5-tries", [&] { return tried; }}, {"lost", [&] { return lost; }}});
    };
    add();
    EXPECT_THAT(Reported("Query"), ElementsAre("NotWonCh1:5Tries"));
    // Lost holds from here on, but the state before it no longer does, so nothing is reported.
    // After the reboot both hold, and only Lost is new.
    tried = false, lost = true;
    EXPECT_THAT(Reported("Query"), IsEmpty());

    Reboot(MANAGERS);
    add();
    tried = true;
    EXPECT_THAT(Reported("Query"), ElementsAre("NotWonCh1:Lost"));

    // A null condition ends in an error that names the query and the state, and reports nothing.
    Query::Add("bad", {{"state", nullptr}});
    EXPECT_THAT(Reported("Query"), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Exception in Query state condition \"bad/state\": ")));
}

TEST_F(FunnelsTest, ARedFlagNeedsItsBaseAtTheSameMoment) {
    bool base = false, warning = true;
    const auto add = [&] {
        RedFlags::Add(
            "Stuck", [&] { return base; }, [&] { return warning; });
    };
    add();
    EXPECT_THAT(Reported("RedFlags"), IsEmpty());
    // The base alone gives its own event. In the next launch the warning holds too, and only
    // RedFlag is reported, as Base is already known.
    base = true, warning = false;
    EXPECT_THAT(Reported("RedFlags"), ElementsAre("Stuck:Base"));

    Reboot(MANAGERS);
    add();
    warning = true;
    EXPECT_THAT(Reported("RedFlags"), ElementsAre("Stuck:RedFlag"));
}

TEST_F(FunnelsTest, ANewPlayerJoinsTheValidTestsAndIsReportedOnce) {
    EXPECT_EQ(AbTest::Instance().GetVariant("price"), std::nullopt);
    for (const bool firstLaunch : {true, false}) {
        AbTest::Instance().Initialize();
        for (int start = 0; start < 2; ++start) EventManager::Call<Events::Core::Init>();
        EXPECT_EQ(AbTest::Instance().GetVariant("price"), "high");
        EXPECT_EQ(AbTest::Instance().GetVariant("broken"), std::nullopt);
        // Has to be read before Reported clears the journal. The groups are set at both launches,
        // the ABTest events are sent only at the first.
        EXPECT_THAT(JournalLines(host, "dimension "), ElementsAre("01 Group_03", "03 Group_20"));
        const std::vector<std::string> events{"00_price:03_high", "02_color:20_red"};
        EXPECT_EQ(Reported("ABTest"), firstLaunch ? events : std::vector<std::string>());
        Reboot(MANAGERS);
    }
}

TEST_F(FunnelsTest, AnOldPlayerGetsTheDefaultVariantAndNoTag) {
    Store(AbTest::SAVE_FILE_NAME, 0, [](GameSave& save) {
        // After the count come pairs of test and variant. The variant "withdrawn" gives way to the
        // default "low", while the retired test keeps its "kept". The test "color" is not in the
        // file and gets its default "red".
        save.WriteString("ignored");
        save.WriteInt(2);
        for (const char* text : {"price", "withdrawn", "retired-test", "kept"}) save.WriteString(text);
    });
    AbTest::Instance().Initialize();
    Reboot(MANAGERS);
    AbTest::Instance().Initialize();
    EXPECT_EQ(AbTest::Instance().GetVariant("price"), "low");
    EXPECT_EQ(AbTest::Instance().GetVariant("color"), "red");
    EXPECT_EQ(AbTest::Instance().GetVariant("retired-test"), "kept");
    EXPECT_THAT(JournalLines(host, "dimension "), IsEmpty());
}

} // namespace
