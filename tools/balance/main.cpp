// balance: measures the game's difficulty with the autopilot, and prints the tables of docs/balance.md.

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "game/data/run/expected_levels.h"
#include "tools/balance/calibration.h"
#include "tools/balance/economy.h"
#include "tools/balance/parallel.h"
#include "tools/balance/trials.h"

namespace {

// Doubles as the error text: ParseTrial and main throw it, and the handler at the end of main
// prints it.
constexpr const char* USAGE = "usage: balance [--seeds N] [--first-seed S] [weapons | calibration | economy | session "
                              "| CHAPTER | CHAPTER:half | CHAPTER:idle | CHAPTER:PERCENT] ...";

// Of the values above 0; 0 when there are none.
double Median(std::vector<double> values) {
    // A 0 in these lists stands for a run that has nothing to tell, such as a minute it never
    // reached, so it must not pull the median down. {0, 3, 5, 10, 12} keeps four values, whose
    // middle two, 5 and 10, give 7.5; with an odd count both indexes below meet on the same value.
    std::erase(values, 0.0);
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

// Any word that main does not know ends up here, so a misspelt table name, or an option without
// its value, reads as chapter 0 and throws the usage text.
ChapterTrial ParseTrial(std::string_view word) {
    const auto halves = Strings::Split(word, ':');
    const int chapter = Strings::ParseInt(halves[0]).value_or(0);
    const std::string_view variant = halves.size() > 1 ? halves[1] : "";
    // A number is a percentage of the expected power.
    const int percent = Strings::ParseInt(variant).value_or(0);
    if (chapter < 1 || (!variant.empty() && variant != "half" && variant != "idle" && percent <= 0))
        throw std::invalid_argument(USAGE);
    const Power power = ExpectedPower(chapter);
    // Multiplying before dividing leaves the rounding down to the last step: chapter 2 expects 112
    // attack and 1109 health, so `2:80` plays with 89 and 887.
    if (percent > 0) return {chapter, {power.attack * percent / 100, power.health * percent / 100}, false};
    return {chapter, variant == "half" ? Half(power) : power, variant == "idle"};
}

// The median of the living enemies over every second from minute 2 to minute 5 that a run reached, of all its runs.
double MedianCrowd(std::span<const ChapterOutcome> outcomes) {
    // Unlike in Median, a crowd of 0 counts here, as the mark for a second that was not reached is
    // -1. The seconds of all runs go into one list, so a run that lasted longer weighs more.
    std::vector<int> crowds;
    for (const ChapterOutcome& outcome : outcomes)
        std::ranges::copy_if(outcome.crowdFromMinute2, std::back_inserter(crowds),
                             [](int crowd) { return crowd >= 0; });
    if (crowds.empty()) return 0;
    std::ranges::sort(crowds);
    return (crowds[(crowds.size() - 1) / 2] + crowds[crowds.size() / 2]) / 2.0;
}

void PrintChapter(const ChapterTrial& trial, std::span<const ChapterOutcome> outcomes) {
    // `measure` gives 0 for a run that its column must leave out, and Median drops it. The level
    // at minute 10 is therefore the median of the runs that got that far, and `median` prints a
    // dash when none did.
    auto medianValue = [&](auto measure) {
        std::vector<double> values;
        for (const ChapterOutcome& outcome : outcomes) values.push_back(measure(outcome));
        return Median(values);
    };
    auto median = [&](auto measure) {
        const double value = medianValue(measure);
        return value == 0 ? "-" : fmt::format("{:.0f}", value);
    };
    double worstMiss = 0; // of the expected level, from minute 2 on
    for (size_t minute = 2; minute < LEVEL_AT_MINUTE.size(); ++minute) {
        const double level = medianValue([=](auto& run) { return run.levelAtMinute[minute]; });
        // A level above the expected one is as much a miss as one below: a median of 12 where 10
        // is expected gives 0.2, printed as 20%.
        if (level > 0) worstMiss = std::max(worstMiss, std::abs(level / LEVEL_AT_MINUTE[minute] - 1));
    }
    std::vector<std::string> levels, fights;
    for (int minute : {2, 5, 10, 15}) levels.push_back(median([=](auto& run) { return run.levelAtMinute[minute]; }));
    for (int boss : {0, 1, 2}) fights.push_back(median([=](auto& run) { return run.bossFights[boss]; }));

    const double crowd = MedianCrowd(outcomes);
    // The defeat time gives 0 for won runs and the coins give 0 for lost ones, so the first is a
    // median over defeats and the second over wins.
    fmt::print("| {}{} | {} / {} | {} of {} | {} | {} | {:.0f}% | {} | {} | {} | {} |\n", trial.chapter,
               trial.idle ? ", idle" : "", trial.power.attack, trial.power.health,
               std::ranges::count(outcomes, true, &ChapterOutcome::won), outcomes.size(),
               median([](auto& run) { return run.won ? 0 : run.time; }), Strings::Join(levels, ", "), 100 * worstMiss,
               Strings::Join(fights, ", "), crowd == 0 ? "-" : fmt::format("{:.0f}", crowd),
               median([](auto& run) { return run.largestCrowd; }),
               median([](auto& run) { return run.won ? run.coins : 0; }));
}

void MeasureChapters(const std::vector<ChapterTrial>& trials, int seeds, int firstSeed) {
    // Runs are numbered trial by trial: with 20 seeds, run 45 is the third trial on firstSeed + 5.
    // Each trial meets the same seeds, so the rows compare like with like.
    const auto outcomes = InParallel(
        int(trials.size()) * seeds, [&](int run) { return PlayChapter(trials[run / seeds], firstSeed + run % seeds); });
    fmt::print("| Chapter | Attack / health | Wins | Defeat at (s) | Level at 2, 5, 10, 15 min | Worst level miss | "
               "Boss fights (s) | Crowd, 2-5 min | Largest crowd | Run coins |\n"
               "|---|---|---|---|---|---|---|---|---|---|\n");
    for (size_t row = 0; row < trials.size(); ++row)
        PrintChapter(trials[row], std::span(outcomes).subspan(row * seeds, seeds));
}

void MeasureWeapons(int seeds, int firstSeed) {
    std::vector<WeaponType> weapons; // each base, followed by its evolved form
    for (WeaponType weapon : EnumValues<WeaponType>()) {
        // A weapon without an `EVO_` counterpart is left out of the table. The pairs put bases at
        // even indexes and their evolved forms right after, which the loops below rely on.
        if (const auto evolved = ParseEnum<WeaponType>("EVO_" + EnumName(weapon)))
            weapons.insert(weapons.end(), {weapon, *evolved});
    }
    const auto runs = InParallel(int(weapons.size()) * seeds,
                                 [&](int run) { return MeasureWeapon(weapons[run / seeds], firstSeed + run % seeds); });
    auto damageOf = [&](size_t index) {
        return Median({runs.begin() + index * seeds, runs.begin() + (index + 1) * seeds});
    };

    // Gathered before the first row is printed, since each row compares its own base with the
    // median of them all.
    std::vector<double> bases;
    for (size_t index = 0; index < weapons.size(); index += 2) bases.push_back(damageOf(index));
    fmt::print("| Weapon | Damage a second (x attack) | x median | Evolved | x base |\n|---|---|---|---|---|\n");
    for (size_t index = 0; index < weapons.size(); index += 2) {
        const double base = damageOf(index);
        const double evolved = damageOf(index + 1);
        fmt::print("| {} | {:.1f} | {:.2f} | {:.1f} | {:.2f} |\n", EnumName(weapons[index]), base, base / Median(bases),
                   evolved, evolved / base);
    }
}

// A try of the typical player at the expected power of these chapters, and a little short of it, wins about as often as
// the autopilot does there, and at half of it about never.
constexpr int CALIBRATED[] = {2, 5, 10, 20, 30};
// The heading that MeasureCalibration prints spells out these shares in this order, so a change
// here needs one there too.
constexpr int CALIBRATED_SHARES[] = {100, 90, 80, 70, 50}; // percent of the expected power

void MeasureCalibration(int seeds, int firstSeed) {
    const int shares = int(std::size(CALIBRATED_SHARES));
    auto powerOf = [](int chapter, int share) {
        const Power power = ExpectedPower(chapter);
        return Power{power.attack * share / 100, power.health * share / 100};
    };
    // The index counts seeds fastest, then shares, then chapters. With 20 seeds, run 237 is
    // chapter 10 (237 / 100 = 2) at 90% (237 / 20 = 11, 11 % 5 = 1) on firstSeed + 17; the table
    // finds it again in the slice that starts at (2 * 5 + 1) * 20 = 220.
    const auto outcomes = InParallel(int(std::size(CALIBRATED)) * shares * seeds, [&](int run) {
        const int chapter = CALIBRATED[run / (shares * seeds)];
        return PlayChapter({.chapter = chapter, .power = powerOf(chapter, CALIBRATED_SHARES[run / seeds % shares])},
                           firstSeed + run % seeds);
    });
    Calibration::TryOdds odds;
    fmt::print("| Chapter | Bosses | Wins at 100%, 90%, 80%, 70%, 50% of the power | Chance of a try | Largest gap |\n"
               "|---|---|---|---|---|\n");
    for (size_t row = 0; row < std::size(CALIBRATED); ++row) {
        const int chapter = CALIBRATED[row];
        std::vector<std::string> wins, chances;
        double gap = 0;
        for (int share = 0; share < shares; ++share) {
            const auto runs = std::span(outcomes).subspan((row * shares + share) * seeds, seeds);
            const auto won = std::ranges::count(runs, true, &ChapterOutcome::won);
            const double chance = odds.WinChance(chapter, powerOf(chapter, CALIBRATED_SHARES[share]));
            // Counts in both directions: 18 wins of 20 against a chance of 0.85 is a gap of 0.05.
            gap = std::max(gap, std::abs(chance - double(won) / seeds));
            wins.push_back(fmt::format("{}", won));
            chances.push_back(fmt::format("{:.2f}", chance));
        }
        fmt::print("| {} | {} | {} of {} | {} | {:.2f} |\n", chapter, odds.Bosses(chapter), Strings::Join(wins, ", "),
                   seeds, Strings::Join(chances, ", "), gap);
    }
}

} // namespace

int main(int count, char** words) try {
    int seeds = 20;
    int firstSeed = 1;
    bool weapons = false;
    bool calibration = false;
    bool economy = false;
    bool session = false;
    std::vector<ChapterTrial> trials;
    for (int index = 1; index < count; ++index) {
        const std::string_view word = words[index];
        if (word == "--seeds" && index + 1 < count) {
            seeds = Strings::ParseInt(words[++index]).value_or(0);
        } else if (word == "--first-seed" && index + 1 < count) {
            firstSeed = Strings::ParseInt(words[++index]).value_or(0);
        } else if (word == "weapons") {
            weapons = true;
        } else if (word == "calibration") {
            calibration = true;
        } else if (word == "economy") {
            economy = true;
        } else if (word == "session") {
            session = true;
        } else {
            trials.push_back(ParseTrial(word));
        }
    }
    // A value that is no number has become 0 by now and is refused here. The tables divide run
    // indexes by `seeds`, so it must be at least 1.
    if (seeds < 1 || firstSeed < 1 || (trials.empty() && !weapons && !calibration && !economy && !session))
        throw std::invalid_argument(USAGE);

    // The tables come in this fixed order, whatever the order of the words. The session goes last,
    // as a disagreement there ends the program with status 1.
    if (!trials.empty()) MeasureChapters(trials, seeds, firstSeed);
    if (weapons) MeasureWeapons(seeds, firstSeed);
    if (calibration) MeasureCalibration(seeds, firstSeed);
    if (economy) MeasureEconomy(seeds, firstSeed);
    if (session && !CompareSession(seeds, firstSeed)) return 1;
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "balance: {}\n", error.what());
    return 1;
}
