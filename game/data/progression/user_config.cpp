#include "game/data/progression/user_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<UserConfig> SOURCE("config/user");

} // namespace

const UserConfig& UserConfig::Get() {
    return SOURCE.Get();
}

UserConfig UserConfig::Read(const DataNode& node) {
    UserConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("startCoin", config.startCoin);
        fields("startGem", config.startGem);
        fields("startCommonKey", config.startCommonKey);
        fields("startEliteKey", config.startEliteKey);
        ReadPositive(fields, "maxEnergy", config.maxEnergy);
        ReadPositive(fields, "energyRefillTime", config.energyRefillTime);
        config.levelUpgradesArray = ReadCumulativeTable(RequiredNode(fields, "levelUpgradesIncrease"));
        const DataNode rewards = OptionalNode(fields, "rewards");
        for (const DataNode& row : MembersOf(rewards))
            config.rewards.push_back({ReadKey<ItemType>(row), ReadLevelTable(row)});
    });
    return config;
}
