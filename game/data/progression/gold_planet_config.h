// The daily gold mine.
#pragma once

#include "game/data/run/environment_type.h"

struct DataNode;

struct GoldPlanetConfig {
    int challengesPerDay = 0;
    int storyIndex = 0;
    int storyVariationIndex = 0;
    float difficulty = 0; // the enemies' strength, relative to the hero's
    EnvironmentType environmentType = EnvironmentType::RECTANGULAR_GOLD_PLANET;

    // The contents of config/gold-planet.json, loaded and checked on first use.
    static const GoldPlanetConfig& Get();
    static GoldPlanetConfig Read(const DataNode& node);
};
