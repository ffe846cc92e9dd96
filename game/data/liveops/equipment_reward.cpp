/*
 * Reads a list of equipment pieces in written order, checking each against the equipment config.
 */
#include "game/data/liveops/equipment_reward.h"

#include "game/data/config/config_reading.h"
#include "game/data/equipment/equipment_config.h"

std::vector<EquipmentReward> ReadEquipmentRewards(const DataNode& node) {
    std::vector<EquipmentReward> rewards;
    for (const DataNode& entry : ItemsOf(node)) {
        EquipmentReward& reward = rewards.emplace_back();
        Fields::ReadRecord(entry, [&](Fields& fields) {
            fields.Required("type", reward.type);
            fields.Required("quality", reward.quality);
            // Only the type is looked up, so it must be read first; the quality is not compared
            // with the piece's configuration.
            fields.Check(EquipmentConfig::Get().GetEquipment(reward.type), "the piece must be a configured one");
        });
    }
    return rewards;
}
