/*
 * Runs short scripts through the playtest driver and compares the final status and report with
 * what each should earn. The commands and state keys defined first give the scripts something to
 * act on: an error to log, a clock, a stick and a map of stock.
 */
#include "tools/playtest/driver/playtest.h"

#include <gmock/gmock.h>

#include "tools/playtest/driver/script.h"

namespace {

const Command COMPLAIN("complain", "TEXT",
                       [](Playtest&, const Arguments& arguments) { Log::Error(arguments.Text(0)); });
const StateKey SECONDS("seconds", [](Playtest& playtest) -> StateValue { return playtest.host.clock.Monotonic(); });
const StateKey STICK("stick",
                     [](Playtest& playtest) -> StateValue { return playtest.host.input.StickPosition(Stick::LEFT).x; });
// One name contains a blank, so scripts must quote it. PLUM is left out on purpose: the scripts
// expect a missing entry to count as 0.
const StateKey STOCK("stock", [](Playtest&) -> StateValue { return StateMap{{"RED APPLE", 2}, {"FIG", 1}}; });

TEST(Playtest, EndsWithTheStatusAndTheLineThatTheScriptEarns) {
    using enum Playtest::Status;
    const std::tuple<const char*, Playtest::Status, const char*> CASES[] = {
        {"# nothing\n\nwait 1 # a second\nexpect seconds >= 0.99\nexpect seconds < 1.01", PASSED, ""},
        {"expect stock has \"RED APPLE\"\nexpect stock lacks PLUM\nexpect stock.FIG == 1\nexpect stock.PLUM <= 0",
         PASSED, ""},
        {"until seconds > 2 within 3\nkill\nwait 1\nlaunch\nkey Escape\npad South", PASSED, ""},
        {"complain \"out of figs\"\nallow \"figs\"\nexpect errors == 1", PASSED, ""},
        {"wait 1\nuntil seconds > 5 within 1", FAILED, "line 2"},
        {"expect stock.FIG > 1", FAILED, "stock.FIG is 1"},
        {"allow \"plums\"\ncomplain figs\nwait 1", FAILED, "line 2: complain figs"},
        {"wait 1\ndance", BAD_INPUT, "line 2"},
        {"wait 0.1# no blank\nexpect seconds == 0.1", PASSED, ""},
        {"steer 1 0\nbackground\nforeground\nwait 1\nexpect stick == 1\nsteer 0 0\nexpect stick == 0", PASSED, ""},
        {"background\nkey D\nforeground\nuntil stick > 0 within 1", FAILED, "stick is 0"},
        {"wait -1", BAD_INPUT, "negative"},
        {"wait soon", BAD_INPUT, "not a number"},
        {"expect nothing == 1", BAD_INPUT, "no key"},
        {"expect seconds = 1", BAD_INPUT, "usage"},
        {"expect seconds has 1", BAD_INPUT, "does not apply"},
        {"key Nowhere", BAD_INPUT, "no Key"},
    };
    for (const auto& [script, status, report] : CASES) {
        // Every script gets its own engine, so the clock, held input and logged errors of one row
        // cannot affect the next.
        Playtest playtest({.echoLog = false}, {.firstScene = ""});
        const Playtest::Result result = playtest.Run(script);
        // The script and its report are printed on a mismatch, since the rows have no names.
        EXPECT_EQ(result.status, status) << script << "\n" << result.report;
        EXPECT_THAT(result.report, testing::HasSubstr(report));
    }
}

} // namespace
