#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

#include <gtest/gtest.h>

namespace {

std::string StateAfterARun(uint64_t seed) {
    Playtest playtest({.overlays = {ProjectFolder() + "/tests/data/short-story"}, .echoLog = false},
                      {.seed = seed, .development = true});
    const Playtest::Result result = playtest.Run(R"(
        power 100 100000
        start CHAPTER 1
        skill ROCKET 3
        autopilot on
        wait 60
        expect kills > 0
    )");
    EXPECT_EQ(result.status, Playtest::Status::PASSED) << result.report;
    return StateKey::ReadAll(playtest);
}

TEST(Replay, TheSameSeedGivesTheSameRun) {
    const std::string first = StateAfterARun(7);
    EXPECT_EQ(StateAfterARun(7), first);
    EXPECT_NE(StateAfterARun(8), first);
}

} // namespace
