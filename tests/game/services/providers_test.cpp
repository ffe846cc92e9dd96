/*
 * Checks how one call to Analytics is passed on to several providers, and how the event file stays
 * within its size. The providers write different kinds of line to the journal, such as "design",
 * "logged" or "custom", so the lines show which of them took an event.
 */
#include "engine/assets/data_node.h"
#include "engine/core/strings.h"
#include "framework/services/analytics/analytics.h"
#include "tests/support/framework_test.h"
#include "tests/support/journal.h"

using namespace testing;

namespace {

class ProvidersTest : public FrameworkTest {
protected:
    ProvidersTest() {
        Boot(R"(<AnalyticsExtensionsBase/><Analytics/><GameAnalyticsInterface/><FirebaseInterface/><ByteBrewInterface/>
                <PlaytimeManager/>)");
        RunFor(2.5);
    }

    // The empty prefix keeps the lines of all providers, in the order they were written.
    std::vector<std::string> Sent(const std::function<void()>& send) {
        host.services.Journal().Clear();
        send();
        return JournalLines(host, "");
    }
};

TEST_F(ProvidersTest, EachProviderReportsItsOwnKindsOfEvent) {
    EXPECT_TRUE(host.services.Diagnostics().uncaughtExceptionsAreFatal);
    EXPECT_THAT(Sent([] { Analytics::SendJourneyEvent("Revive"); }),
                ElementsAre("design Journey:Revive 2", "logged journey_Revive", "custom Journey_Revive"));
    EXPECT_THAT(Sent(Analytics::SendShare), ElementsAre("design Social:Share 1", "custom Social Share"));
    EXPECT_THAT(Sent([] { Analytics::SendCustomEvent({"A", "", "C"}, 7); }), ElementsAre("design A::C 7"));
    EXPECT_THAT(Sent([] {
                    Analytics::SendProgressionEvent(Analytics::ProgressionStatus::WIN, {"A", "B"}, 235);
                }),
                ElementsAre("progression complete A:B 235"));
    // The price is in millionths: 1,990,000 is 1.99 dollars, which the business event gives as 199
    // hundredths.
    EXPECT_THAT(Sent([] { Analytics::SendIapSuccess("Pack", "gems", "Shop", "USD", {1'990'000}); }),
                ElementsAre(_, "business USD 199 Pack:gems:Shop", "logged purchase", "logged in_app_purchase",
                            EndsWith(" USD 1.99 gems Pack")));
    EXPECT_THAT(
        Sent([] { Analytics::SendCustomAdImpressionEvent("z", Analytics::AdZoneType::REWARDED, "USD", {1234}); }),
        ElementsAre(AllOf(StartsWith(R"(impression 1.0 {"adunit_id":"z","currency":"USD","precision":1,)"
                                     R"("adunit_format":"REWARDED_VIDEO",)"),
                          EndsWith(R"(,"revenue":1234})"))));
}

TEST_F(ProvidersTest, APriceThatOneProviderRefusesStillReachesTheOthers) {
    // This is 30,000,000 in whole units and 3,000,000,000 in hundredths, more than a signed 32-bit
    // integer holds (2,147,483,647). The refusal shows as one error and must not stop the purchase
    // from reaching the rest.
    EXPECT_THAT(Sent([] { Analytics::SendIapSuccess("Pack", "gems", "Shop", "IRR", {30'000'000'000'000}); }),
                AllOf(Contains("logged purchase"), Not(Contains(StartsWith("business")))));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(ProvidersTest, TheEventFileKeepsTheNewestWholeLinesWithinItsCap) {
    // The messages come to more than 540,000 characters. The quotes and the line break in them
    // have to be escaped, or one event would spread over two lines; the number at the end
    // identifies the newest.
    for (int i = 0; i <= 600; ++i) Analytics::SendError("\"quoted\"\n" + std::string(900, 'x') + std::to_string(i));
    const Bytes file = host.disk.Read(EventFile::FILE_NAME);
    // The lower bound makes sure that trimming does not throw away nearly everything.
    EXPECT_THAT(file.size(), AllOf(Le(EventFile::CAPACITY), Gt(EventFile::CAPACITY / 3)));
    std::string last;
    for (const std::string_view line : Strings::Split(Strings::Trim(AsText(file)), '\n'))
        last = DataNode::ParseJson(line, EventFile::FILE_NAME).At("message").text;
    EXPECT_THAT(last, EndsWith("x600"));
}

} // namespace
