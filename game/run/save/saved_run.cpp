/*
 * Turns a run in progress into the fields of a save file and back. One template lists the fields
 * for both directions, so reading and writing cannot drift apart in their order. A run that was
 * read passes through a check of its values, and one that fails comes back as a default run, whose
 * flag says there is nothing to resume.
 */
#include "game/run/save/saved_run.h"

#include "framework/core/save/save_file.h"
#include "game/data/progression/chapter_config.h"
#include "game/data/progression/level_states.h"
#include "game/data/run/xp_config.h"

namespace {

constexpr int FIRST_VERSION_WITH_MODE = 1;
// Far beyond any real run, and low enough that rebuilding one cannot exhaust the device.
constexpr int MAX_XP_LEVEL = 10'000;
constexpr int MAX_CHESTS = 1'000;
constexpr int MAX_GEMS_OF_A_KIND = 100'000;

bool IsWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

bool IsPlausible(const SavedRun& run) {
    const auto isGem = [](XpType type) {
        return type != XpType::NONE && XpConfig::Get().xpTypeDatasDictionary.contains(type);
    };
    const auto isGemCount = [](int count) { return IsWithin(count, 0, MAX_GEMS_OF_A_KIND); };
    // The smallest of the five counters stands for all of them: a single -1 makes the minimum -1
    // and rejects the run.
    return SavedRun::Exists(run.gameLevel) &&
           std::min({run.killCount, run.coinCount, run.xpCount, run.time, run.playerHealth}) >= 0 &&
           IsWithin(run.xpLevel, 1, MAX_XP_LEVEL) && IsWithin(run.chestCount, 0, MAX_CHESTS) &&
           std::ranges::all_of(run.gems,
                               [&](const SavedRun::Gems& gems) { return isGem(gems.type) && isGemCount(gems.count); });
}

template <class Run>
void DescribeRun(SaveFields& fields, Run& run) {
    fields.Field(run.isValid);
    // Only reading stops here. Writing puts out every field, even for a run that is not valid.
    if (fields.IsReading() && !run.isValid) return;
    for (auto* counter : {&run.gameLevel.level, &run.killCount, &run.coinCount, &run.xpCount, &run.xpLevel, &run.time,
                          &run.chestCount, &run.playerHealth})
        fields.Field(*counter);
    fields.List(run.gems, 2 * GameSave::INT_SIZE, [](SaveFields& entry, auto& gems) {
        entry.Field(gems.type);
        entry.Field(gems.count);
    });
    fields.List(run.weapons, 2 * GameSave::INT_SIZE + GameSave::FLOAT_SIZE, [](SaveFields& entry, auto& weapon) {
        entry.Field(weapon.type);
        entry.Field(weapon.level);
        entry.Field(weapon.damage);
    });
    fields.List(run.boosters, 2 * GameSave::INT_SIZE, [](SaveFields& entry, auto& booster) {
        entry.Field(booster.type);
        entry.Field(booster.level);
    });
    // These belong to gameLevel but come after the lists: moved up beside its level, they would
    // shift the fields that follow in files already saved.
    fields.Field(run.gameLevel.subLevel, /*since*/ FIRST_VERSION_WITH_MODE);
    fields.Field(run.gameLevel.mode, /*since*/ FIRST_VERSION_WITH_MODE);
}

} // namespace

bool SavedRun::Exists(GameLevel level) {
    const bool isChapter = IsWithin(level.level, 1, ChapterConfig::Get().GetChapterCount());
    switch (level.mode) {
    case GameMode::CHAPTER: return isChapter;
    case GameMode::TRIAL: return isChapter && IsDeclared(TrialDifficulty(level.subLevel));
    // Neither number matters in this mode, so level 0 passes too.
    case GameMode::GOLD_PLANET: return true;
    }
    return false;
}

void SavedRun::Describe(SaveFields& fields, SavedRun& run) {
    DescribeRun(fields, run);
}

void SavedRun::Describe(SaveFields& fields, const SavedRun& run) {
    DescribeRun(fields, run);
}

SavedRun SavedRun::Checked(const SavedRun& run, bool damaged) {
    return run.isValid && !damaged && IsPlausible(run) ? run : SavedRun{};
}

SavedRun SavedRun::Read(GameSave& save) {
    SavedRun run;
    SaveFields fields(save);
    Describe(fields, run);
    // The damage is asked for after the fields are read, so that trouble met while reading them
    // counts.
    return Checked(run, save.IsDamaged());
}

void SavedRun::Write(GameSave& save) const {
    SaveFields fields(save);
    Describe(fields, *this);
}
