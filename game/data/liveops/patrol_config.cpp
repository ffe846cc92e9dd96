/*
 * Loads the idle earnings settings and computes what a reward kind yields for a given chapter and
 * bonus. Read fills the reward list first and then builds an index by kind, which GetReward uses
 * to find a row. The amounts come from the row itself: the hourly rate is the full amount spread
 * over that row's own hours.
 */
#include "game/data/liveops/patrol_config.h"

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<PatrolConfig> SOURCE("config/patrol");

// The screen shows the hourly rates of both.
constexpr ItemType REQUIRED_KINDS[] = {ItemType::COIN, ItemType::XP};

// The hours have to be positive because GetValuePerHour divides by them. A step of 0 gives a
// reward that stays the same in every chapter.
PatrolConfig::Reward ReadReward(const DataNode& row) {
    PatrolConfig::Reward reward;
    Fields::ReadRecord(row, [&](Fields& fields) {
        fields("name", reward.name);
        fields.Required("type", reward.type);
        fields.Required("start", reward.start);
        fields("step", reward.step);
        ReadPositive(fields, "maxHours", reward.maxHours);
    });
    return reward;
}

} // namespace

const PatrolConfig& PatrolConfig::Get() {
    return SOURCE.Get();
}

PatrolConfig PatrolConfig::Read(const DataNode& node) {
    PatrolConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "maxHours", config.maxHours);
        fields.Required("claimMinutes", config.claimMinutes);
        ReadPositive(fields, "deviceNotificationHours", config.deviceNotificationHours);
        ReadPositive(fields, "quickEarningHours", config.quickEarningHours);
        fields.Required("quickEarningAdMax", config.quickEarningAdMax);
        ReadPositive(fields, "quickEarningAdRefillHours", config.quickEarningAdRefillHours);
        fields.Required("quickEarningEnergyMax", config.quickEarningEnergyMax);
        ReadPositive(fields, "quickEarningEnergyRefillHours", config.quickEarningEnergyRefillHours);
        fields.Required("quickEarningEnergyRequired", config.quickEarningEnergyRequired);
        const DataNode rewards = RequiredNode(fields, "rewards");
        for (const DataNode& row : ItemsOf(rewards)) config.rewards.push_back(ReadReward(row));
        // A list that holds COIN but no XP is refused here, at the rewards node, so the screen can
        // count on finding both.
        for (const ItemType kind : REQUIRED_KINDS)
            if (std::ranges::find(config.rewards, kind, &Reward::type) == config.rewards.end())
                rewards.Fail(Format("no reward of type {0}", kind));
    });
    // Positions are stored instead of pointers, so the index still fits after the config is
    // copied. A repeated kind overwrites the earlier position: with COIN in rows 0 and 2,
    // GetReward(COIN) gives row 2.
    for (size_t index = 0; index < config.rewards.size(); ++index)
        config.rewardsDictionary[config.rewards[index].type] = index;
    return config;
}

// Changes nothing and only reports: a kind written three times is logged twice, once for each row
// after its first.
void PatrolConfig::Init() const {
    std::vector<ItemType> seen;
    for (const Reward& reward : rewards) {
        if (std::ranges::find(seen, reward.type) != seen.end())
            VDebug::LogError(Format("Multiple reward patrol configs found for {0}", reward.type));
        seen.push_back(reward.type);
    }
}

// The result points into `rewards` and is valid only as long as that list is neither changed nor
// destroyed.
const PatrolConfig::Reward* PatrolConfig::GetReward(ItemType type) const {
    const auto entry = rewardsDictionary.find(type);
    if (entry != rewardsDictionary.end()) return &rewards[entry->second];
    VDebug::LogError(Format("Reward patrol config not found for {0}", type));
    return nullptr;
}

// With start 100, step 10, level 3 and factor 20 this is 1.2 * (100 + 10 * 2) = 144. The cast
// comes before the division by 100, as whole numbers would drop the 20 percent.
float PatrolConfig::Reward::GetMaxValue(int level, int factor) const {
    return (static_cast<float>(factor) / 100 + 1) * (start + step * static_cast<float>(level - 1));
}

// Uses the reward's own maxHours, not the field of the same name in PatrolConfig: 144 over 24
// hours is 6 an hour.
float PatrolConfig::Reward::GetValuePerHour(int level, int factor) const {
    return GetMaxValue(level, factor) / maxHours;
}
