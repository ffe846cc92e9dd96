/*
 * Loads the settings of the boxes and the weighted list of what they hold. Read checks the weights
 * through GetPowerupProbabilities, the same list that callers get, so what was checked is what
 * they see.
 */
#include "game/data/run/powerup_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<PowerupConfig> SOURCE("config/powerups");

} // namespace

const PowerupConfig& PowerupConfig::Get() {
    return SOURCE.Get();
}

PowerupConfig PowerupConfig::Read(const DataNode& node) {
    PowerupConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("bombDamage", config.bombDamage);
        fields("meatHealthIncreasePercentage", config.meatHealthIncreasePercentage);
        fields("boxGenerationInterval", config.boxGenerationInterval);
        fields("pointInterval", config.pointInterval);
        // Zero is refused too, for both the time between boxes and the distance between their
        // points.
        fields.Check(config.boxGenerationInterval > 0 && config.pointInterval > 0, "the intervals must be positive");

        const DataNode table = RequiredNode(fields, "powerups");
        for (const DataNode& row : MembersOf(table))
            config.powerups.push_back({ReadKey<PowerupType>(row), ReadWeight(row)});
        RequireDrawable(config.GetPowerupProbabilities(), table);
    });
    return config;
}

// Keeps the order of `powerups`, so an index into the weights is also an index into that list.
std::vector<float> PowerupConfig::GetPowerupProbabilities() const {
    std::vector<float> weights;
    for (const Powerup& powerup : powerups) weights.push_back(powerup.probability);
    return weights;
}
