// One trial, which is one chapter at one difficulty: what is stored of it, and what its screens show.
#pragma once

#include "game/data/progression/trial_config.h"

#include <functional>
#include <string>

struct TrialUiData {
    int level = 0; // the chapter's number
    TrialPlayState playState = TrialPlayState::LOCK;
    int tries = 0;
    std::string icon;
    std::string title; // the chapter's name
    TrialConfig::Trial trial;
    std::function<void()> claimPressed;

    TrialDifficulty Difficulty() const { return trial.difficulty; }
    int RewardedGem() const { return trial.rewardedGem; }
    const std::string& DifficultyTitle() const { return trial.difficultyTitle; }
    std::string Description() const;
};
