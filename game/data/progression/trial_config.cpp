/*
 * Loads the trials' energy cost and difficulty rows, and looks a row up by difficulty. Each row
 * starts from the defaults in Trial, and ReadTrial overwrites them with what the record gives.
 * GetTrial falls back on the same defaults when a difficulty has no row.
 */
#include "game/data/progression/trial_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<TrialConfig> SOURCE("config/trials");

TrialConfig::Trial ReadTrial(const DataNode& entry) {
    // The difficulty comes from the member's key, not from a field. A factor that the record
    // leaves out stays 1, and a gem reward stays 0.
    TrialConfig::Trial trial{.difficulty = ReadKey<TrialDifficulty>(entry)};
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields("difficultyTitle", trial.difficultyTitle);
        fields("enemySpeedFactor", trial.enemySpeedFactor);
        fields("enemyHPFactor", trial.enemyHPFactor);
        fields("enemyAttackFactor", trial.enemyAttackFactor);
        fields("itemSpawnFactor", trial.itemSpawnFactor);
        fields("eternalDarkness", trial.eternalDarkness);
        fields("bossHPFactor", trial.bossHPFactor);
        fields("rewardedGem", trial.rewardedGem);
        fields("description", trial.description);
    });
    return trial;
}

} // namespace

const TrialConfig& TrialConfig::Get() {
    return SOURCE.Get();
}

TrialConfig TrialConfig::Read(const DataNode& node) {
    TrialConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("requiredEnergy", config.requiredEnergy);
        const DataNode trials = RequiredNode(fields, "trials");
        for (const DataNode& entry : MembersOf(trials)) config.trials.push_back(ReadTrial(entry));
    });
    return config;
}

// Returns a copy, since the fallback row is a temporary that a reference could not outlive.
TrialConfig::Trial TrialConfig::GetTrial(TrialDifficulty difficulty) const {
    const auto trial = std::ranges::find(trials, difficulty, &Trial::difficulty);
    // Even an empty row keeps its difficulty, by which the trial's progress is saved.
    return trial == trials.end() ? Trial{.difficulty = difficulty} : *trial;
}
