#include "game/data/utils/game_utils.h"
#include "game/run/effects/damage_text_generator.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

#include <gtest/gtest.h>

namespace {

// How a run may be watched. Frame pacing, the volume and what is on the screen change how often a sound or a damage
// number starts, which no rule may hear of.
enum class Watched { HEADLESS, DRAWN, LOUDER };

std::string StateAfterARun(uint64_t seed, Watched watched = Watched::HEADLESS) {
    Playtest playtest({.overlays = {ProjectFolder() + "/tests/data/short-story"}, .echoLog = false},
                      {.seed = seed, .development = true});
    int frame = 0;
    if (watched == Watched::LOUDER) {
        playtest.beforeFrame = [&frame] {
            if (++frame % 7 != 0 || !DamageTextGenerator::Exists()) return;
            GameUtils::PlaySoundWithRandomizedPitch("drone-fire", 0.3f);
            DamageTextGenerator::Instance().GenerateNewDamageText(Vec3(0), 1, 5);
        };
    }
    std::string script = R"(
        power 100 100000
        start CHAPTER 1
        skill ROCKET 3
        autopilot on
    )";
    const std::string shot = testing::TempDir() + "replay.png";
    for (int tenth = 0; tenth < 6; ++tenth)
        script += watched == Watched::DRAWN ? "wait 10\nshot " + shot + "\n" : "wait 10\n";
    script += "expect kills > 0\n";
    const Playtest::Result result = playtest.Run(script);
    EXPECT_EQ(result.status, Playtest::Status::PASSED) << result.report;
    return StateKey::ReadAll(playtest);
}

TEST(Replay, TheSameSeedGivesTheSameRun) {
    const std::string first = StateAfterARun(7);
    EXPECT_EQ(StateAfterARun(7), first);
    EXPECT_NE(StateAfterARun(8), first);
}

TEST(Replay, WhatIsOnlySeenOrHeardChangesNothingElse) {
    const std::string headless = StateAfterARun(7);
    EXPECT_EQ(StateAfterARun(7, Watched::DRAWN), headless);
    // The sounds that it counts differ, of course.
    const auto rules = [](std::string state) {
        return state.erase(state.find("\"sounds\""), state.find("\"texts\"") - state.find("\"sounds\""));
    };
    EXPECT_EQ(rules(StateAfterARun(7, Watched::LOUDER)), rules(headless));
}

} // namespace
