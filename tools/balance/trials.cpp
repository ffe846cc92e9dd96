/*
 * Plays one run of the real game in a Playtest and boils it down to plain numbers. Scripts set up
 * the hero and start the chapter; from there PlayChapter steps the game and samples its state
 * until the run ends, while MeasureWeapon reads a damage counter before and after a fixed minute.
 * A script that does not pass throws, naming the seed.
 */
#include "tools/balance/trials.h"

#include <fmt/core.h>

#include "engine/app/time.h"
#include "game/data/skills/skill_config.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"

namespace {

constexpr double SAMPLE_INTERVAL = 0.5; // seconds
constexpr double STALEMATE = 3600;      // seconds of play after which a run counts as lost

void Play(Playtest& playtest, const std::string& script) {
    const Playtest::Result result = playtest.Run(script);
    if (result.status != Playtest::Status::PASSED)
        throw std::runtime_error(fmt::format("seed {}: {}", playtest.options.seed, result.report));
}

template <class T>
T Read(Playtest& playtest, std::string_view key) {
    return std::get<T>(StateKey::Read(key, playtest));
}

} // namespace

ChapterOutcome PlayChapter(const ChapterTrial& trial, int seed) {
    Playtest playtest({.echoLog = false}, {.seed = uint64_t(seed)});
    Play(playtest, fmt::format("power {} {}\nstart CHAPTER {}\nautopilot {}", trial.power.attack, trial.power.health,
                               trial.chapter, trial.idle ? "idle" : "on"));

    ChapterOutcome outcome;
    outcome.crowdFromMinute2.fill(-1);
    size_t bossesBeaten = 0;
    double fightStart = 0;
    bool wasFighting = false;
    while (Read<std::string>(playtest, "run") == "PLAYING" && Time::Now() < STALEMATE) {
        playtest.RunFor(SAMPLE_INTERVAL);
        outcome.time = float(Read<double>(playtest, "time"));
        const int crowd = int(Read<double>(playtest, "enemies"));
        outcome.largestCrowd = std::max(outcome.largestCrowd, crowd);
        if (const size_t second = size_t(outcome.time); second >= 120 && second < 300) {
            int16_t& living = outcome.crowdFromMinute2[second - 120];
            // The first sample of a second is kept; a later one finds the -1 gone.
            if (living < 0) living = int16_t(crowd);
        }
        // The 0.1 lets a sample that falls a hair short of a minute count for it: 119.95 s gives
        // minute 2, not 1.
        int& level = outcome.levelAtMinute.at(size_t((outcome.time + 0.1) / 60));
        if (level == 0) level = int(Read<double>(playtest, "runLevel"));

        const bool fighting = Read<bool>(playtest, "boss");
        if (fighting && !wasFighting) fightStart = Time::Now();
        // A fight is timed when the boss flag drops, so one still going on as the run ends is not
        // recorded.
        if (!fighting && wasFighting) outcome.bossFights.at(bossesBeaten++) = float(Time::Now() - fightStart);
        wasFighting = fighting;
    }
    outcome.won = Read<std::string>(playtest, "run") == "WON";
    outcome.coins = int(Read<double>(playtest, "runCoins"));
    Play(playtest, "expect errors == 0");
    return outcome;
}

double MeasureWeapon(WeaponType weapon, int seed) {
    constexpr int SECONDS = 60;
    constexpr float TURN = 45; // degrees a second
    Playtest playtest({.overlays = {ProjectFolder() + "/tests/data/quiet-story"}, .echoLog = false},
                      {.seed = uint64_t(seed), .development = true});
    // The huge health is there to outlast 150 enemies, and with an attack of 1 the damage reads as
    // a multiple of attack.
    Play(playtest, "power 1 1000000000\nstart CHAPTER 1\nautopilot idle\nspawn ENEMY_SLIME_HARD_2 150\nwait 10");
    Play(playtest, fmt::format("skill {} {}", EnumName(weapon), SkillConfig::Get().GetWeapon(weapon)->levels.size()));

    const std::string key = "damage." + EnumName(weapon);
    // Subtracted at the end, so that damage from before the minute does not count.
    const double before = Read<double>(playtest, key);
    for (int second = 0; second < SECONDS; ++second) {
        // At 45 degrees a second the heading comes full circle every 8 seconds, 7.5 times in all.
        const Vec3 heading = Math::Heading(TURN * float(second));
        Play(playtest, fmt::format("steer {} {}\nwait 1", heading.x, heading.z));
    }
    return (Read<double>(playtest, key) - before) / SECONDS;
}
