// Idle earnings: what the time away earns, per kind of reward, and the quick earnings beside them.
#pragma once

#include "game/data/items/item_type.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct PatrolConfig {
    struct Reward {
        std::string name;
        ItemType type = ItemType::NONE;
        float start = 0;    // the full amount at the first chapter
        float step = 0;     // added for each completed chapter
        float maxHours = 0; // over which the full amount accrues

        // The full amount for an account on chapter `level` (counted from 1), raised by `factor` percent.
        float GetMaxValue(int level, int factor) const;
        float GetValuePerHour(int level, int factor) const;
    };

    float maxHours = 0;     // after which the screen shows its max-time label
    float claimMinutes = 0; // between two regular claims
    int deviceNotificationHours = 0;
    int quickEarningHours = 0;
    int quickEarningAdMax = 0;
    int quickEarningAdRefillHours = 0;
    int quickEarningEnergyMax = 0; // before the card fund's bonus
    int quickEarningEnergyRefillHours = 0;
    int quickEarningEnergyRequired = 0;
    std::vector<Reward> rewards; // in the order in which a claim lists them

    // The contents of config/patrol.json, loaded and checked on first use.
    static const PatrolConfig& Get();
    static PatrolConfig Read(const DataNode& node);

    // Logs each kind that more than one reward claims; the later one answers for it.
    void Init() const;
    // Null, with an error, for a kind without a reward.
    const Reward* GetReward(ItemType type) const;
    int GetQuickEarningEnergyMax(int plus) const { return plus + quickEarningEnergyMax; }

private:
    std::map<ItemType, size_t> rewardsDictionary; // index into `rewards`
};
