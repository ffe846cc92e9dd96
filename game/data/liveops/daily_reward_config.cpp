/*
 * Reads the login rewards: a row for each day of the cycle, and the chests by position. Days may
 * be written in any order and keep it, so a day must be found by its `day` number and not by its
 * index. Read makes sure that each day from 1 to DAYS is there once.
 */
#include "game/data/liveops/daily_reward_config.h"

#include "engine/core/format.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<DailyRewardConfig> SOURCE("config/daily-reward");

// Serves both lists; a chest's row is not asked for a day, and its `day` stays 0.
DailyRewardConfig::RewardsData ReadRewards(const DataNode& row, bool isDay) {
    DailyRewardConfig::RewardsData data;
    Fields::ReadRecord(row, [&](Fields& fields) {
        if (isDay) fields.Required("day", data.day);
        const DataNode rewards = RequiredNode(fields, "rewards");
        for (const DataNode& reward : ItemsOf(rewards)) ReadValue(reward, data.rewards.emplace_back());
    });
    return data;
}

} // namespace

const DailyRewardConfig& DailyRewardConfig::Get() {
    return SOURCE.Get();
}

DailyRewardConfig DailyRewardConfig::Read(const DataNode& node) {
    DailyRewardConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("equipmentRewardQuality", config.equipmentRewardQuality);
        const DataNode days = RequiredNode(fields, "rewards");
        for (const DataNode& row : ItemsOf(days)) {
            config.rewards.push_back(ReadRewards(row, true));
            const int day = config.rewards.back().day;
            if (day < 1 || day > DAYS) row.Fail(Format("a day of the cycle runs from 1 to {0}", DAYS));
            // The row is already in the list and counts itself, so only 2 or more means a repeat.
            if (std::ranges::count(config.rewards, day, &RewardsData::day) > 1)
                row.Fail(Format("day {0} is given twice", day));
        }
        for (int day = 1; day <= DAYS; ++day)
            if (std::ranges::find(config.rewards, day, &RewardsData::day) == config.rewards.end())
                days.Fail(Format("no reward for day {0}", day));
        const DataNode chests = RequiredNode(fields, "chests");
        for (const DataNode& row : ItemsOf(chests)) config.chests.push_back(ReadRewards(row, false));
        // More chests than CHESTS are accepted; only fewer fail.
        if (std::ssize(config.chests) < CHESTS) chests.Fail(Format("a window needs {0} chests", CHESTS));
    });
    return config;
}
