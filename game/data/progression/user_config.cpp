/*
 * Loads the account's starting stock, its energy settings, the experience table and the rewards
 * for each level. Read passes every reward row through ReadReward, which refuses the kinds and
 * amounts that a level cannot hand out.
 */
#include "game/data/progression/user_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<UserConfig> SOURCE("config/user");

// A level's pop-up hands its rewards out as they stand: nothing in them is drawn, and no currency comes as nothing.
UserConfig::Reward ReadReward(const DataNode& row) {
    // One row serves twice: its key names the item, and its contents are the table of counts by
    // level.
    const UserConfig::Reward reward{ReadKey<ItemType>(row), ReadLevelTable(row)};
    if (reward.type == ItemType::EQUIPMENT || reward.type == ItemType::BLUEPRINT)
        row.Fail("a level cannot give equipment or blueprints");
    const bool isCurrency = reward.type == ItemType::COIN || reward.type == ItemType::GEM;
    // The smallest count decides, so a gem table of 5, 0, 10 is refused. Other items are not held
    // to this.
    if (isCurrency && std::ranges::min(CountValueStatic::GetArray(reward.counts)) <= 0)
        row.Fail("every level must give a positive amount");
    return reward;
}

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
        // The rewards are optional; without them the list stays empty and no level gives anything.
        const DataNode rewards = OptionalNode(fields, "rewards");
        for (const DataNode& row : MembersOf(rewards)) config.rewards.push_back(ReadReward(row));
    });
    return config;
}
