// The difficulty records that are in force unless remote configuration or the test harness replaces them.
#pragma once

#include "game/data/enemies/difficulty_records.h"

struct DifficultyConfig {
    GlobalDifficulty global;
    ProgressDifficulty progress;
    DifficultyNormalizer normalizer;
    DifficultyEnforcer enforcer;
    DynamicDifficulty dynamic;

    // The contents of config/difficulty.json, loaded and checked on first use.
    static const DifficultyConfig& Get();
    static DifficultyConfig Read(const DataNode& node);
};
