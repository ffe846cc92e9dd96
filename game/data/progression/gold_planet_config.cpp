/*
 * Loads the daily gold mine's settings. Read takes the number of challenges and the difficulty,
 * which must be positive, then lets LevelReference read the story, variation and environment from
 * the same record and copies them into the config's own fields.
 */
#include "game/data/progression/gold_planet_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/run/level_reference.h"

namespace {

const ConfigFile<GoldPlanetConfig> SOURCE("config/gold-planet");

} // namespace

const GoldPlanetConfig& GoldPlanetConfig::Get() {
    return SOURCE.Get();
}

GoldPlanetConfig GoldPlanetConfig::Read(const DataNode& node) {
    GoldPlanetConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("challengesPerDay", config.challengesPerDay);
        ReadPositive(fields, "difficulty", config.difficulty);
        const LevelReference level = LevelReference::Read(fields);
        config.storyIndex = level.storyIndex;
        config.storyVariationIndex = level.variationIndex;
        config.environmentType = level.environmentType;
    });
    return config;
}
