// The three difficulties at which a completed chapter can be played again.
#pragma once

#include "game/data/progression/level_states.h"

#include <string>
#include <vector>

struct DataNode;

struct TrialConfig {
    struct Trial {
        std::string difficultyTitle;
        float enemySpeedFactor = 1;
        float enemyHPFactor = 1;
        float enemyAttackFactor = 1;
        float itemSpawnFactor = 1;
        bool eternalDarkness = false;
        float bossHPFactor = 1;
        TrialDifficulty difficulty = TrialDifficulty::EASY;
        int rewardedGem = 0;
        std::string description;
    };

    int requiredEnergy = 0;
    std::vector<Trial> trials;

    // The contents of config/trials.json, loaded and checked on first use.
    static const TrialConfig& Get();
    static TrialConfig Read(const DataNode& node);

    // That difficulty's row; without one, a row that changes nothing and pays nothing.
    Trial GetTrial(TrialDifficulty difficulty) const;
};
