#include "game/run/save/saved_run.h"

#include "framework/core/save/game_save.h"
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
    return SavedRun::Exists(run.gameLevel) &&
           std::min({run.killCount, run.coinCount, run.xpCount, run.time, run.playerHealth}) >= 0 &&
           IsWithin(run.xpLevel, 1, MAX_XP_LEVEL) && IsWithin(run.chestCount, 0, MAX_CHESTS) &&
           std::ranges::all_of(run.xpTypes, isGem) && std::ranges::all_of(run.xpCounts, isGemCount);
}

// The whole numbers, in the order of the file.
auto CountersOf(auto& run) {
    return std::array{&run.gameLevel.level, &run.killCount, &run.coinCount,  &run.xpCount,
                      &run.xpLevel,         &run.time,      &run.chestCount, &run.playerHealth};
}

} // namespace

bool SavedRun::Exists(GameLevel level) {
    const bool isChapter = IsWithin(level.level, 1, ChapterConfig::Get().GetChapterCount());
    switch (level.mode) {
    case GameMode::CHAPTER: return isChapter;
    case GameMode::TRIAL: return isChapter && IsDeclared(TrialDifficulty(level.subLevel));
    case GameMode::GOLD_PLANET: return true;
    }
    return false;
}

SavedRun SavedRun::Read(GameSave& save) {
    SavedRun run;
    run.isValid = save.ReadBool(false);
    if (!run.isValid) return run;

    for (int* counter : CountersOf(run)) *counter = save.ReadInt(0);
    for (int left = save.ReadCount(2 * GameSave::INT_SIZE); left > 0; --left) {
        run.xpTypes.push_back(save.ReadEnum(XpType{}));
        run.xpCounts.push_back(save.ReadInt(0));
    }
    for (int left = save.ReadCount(2 * GameSave::INT_SIZE + GameSave::FLOAT_SIZE); left > 0; --left) {
        run.weaponTypes.push_back(save.ReadEnum(WeaponType{}));
        run.weaponLevels.push_back(save.ReadInt(0));
        run.weaponDamages.push_back(save.ReadFloat(0));
    }
    for (int left = save.ReadCount(2 * GameSave::INT_SIZE); left > 0; --left) {
        run.boosterTypes.push_back(save.ReadEnum(BoosterType{}));
        run.boosterLevels.push_back(save.ReadInt(0));
    }
    if (save.GetVersion() >= FIRST_VERSION_WITH_MODE) {
        run.gameLevel.subLevel = save.ReadInt(0);
        run.gameLevel.mode = save.ReadEnum(GameMode::CHAPTER);
    }
    return !save.IsDamaged() && IsPlausible(run) ? run : SavedRun{};
}

void SavedRun::Write(GameSave& save) const {
    save.WriteBool(isValid);
    for (const int* counter : CountersOf(*this)) save.WriteInt(*counter);
    save.WriteInt(int(xpTypes.size()));
    for (size_t i = 0; i < xpTypes.size(); ++i) {
        save.WriteEnum(xpTypes[i]);
        save.WriteInt(xpCounts[i]);
    }
    save.WriteInt(int(weaponTypes.size()));
    for (size_t i = 0; i < weaponTypes.size(); ++i) {
        save.WriteEnum(weaponTypes[i]);
        save.WriteInt(weaponLevels[i]);
        save.WriteFloat(weaponDamages[i]);
    }
    save.WriteInt(int(boosterTypes.size()));
    for (size_t i = 0; i < boosterTypes.size(); ++i) {
        save.WriteEnum(boosterTypes[i]);
        save.WriteInt(boosterLevels[i]);
    }
    save.WriteInt(gameLevel.subLevel);
    save.WriteEnum(gameLevel.mode);
}
