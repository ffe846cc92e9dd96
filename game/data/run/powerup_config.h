// The boxes that stand around the arena, and the power-ups in them.
#pragma once

#include "game/data/run/powerup_type.h"

#include <vector>

struct DataNode;

struct PowerupConfig {
    struct Powerup {
        PowerupType type = PowerupType::MEDKIT;
        float probability = 0; // a weight
    };

    float bombDamage = 0;                 // times the hero's attack
    int meatHealthIncreasePercentage = 0; // of the hero's maximum health, restored by a medkit
    float boxGenerationInterval = 0.1f;   // seconds between attempts to place a box
    int pointInterval = 30;               // units between the points where a box may stand
    std::vector<Powerup> powerups;

    // The contents of config/powerups.json, loaded and checked on first use.
    static const PowerupConfig& Get();
    static PowerupConfig Read(const DataNode& node);

    std::vector<float> GetPowerupProbabilities() const;
};
