// Experience in a run: the kinds of gem, the enemies' drop tables, and how much each run level takes.
#pragma once

#include "game/data/config/count_value.h"
#include "game/data/run/xp_types.h"

#include <map>
#include <vector>

struct DataNode;

struct XpConfig {
    struct XpTypeData {
        XpType type = XpType::UNKNOWN;
        XpColor color = XpColor::GREEN;
        XpSize size = XpSize::SMALL;
        float value = 0; // the experience that it gives
    };

    struct XpStrategyData {
        XpStrategy strategy = XpStrategy::UNKNOWN;
        std::vector<XpType> types;
        std::vector<float> probabilities; // one weight for each of `types`
        float mean = 0;                   // the expected experience of one drop
    };

    float initialRegenerationProbability = 0; // percent of the saved gems that a resumed run gets back
    std::map<XpType, XpTypeData> xpTypeDatasDictionary;
    std::map<XpStrategy, XpStrategyData> xpStrategyDatasDictionary;
    CumulativeTable xpUpgradesArray;

    // The contents of config/xp.json, loaded and checked on first use.
    static const XpConfig& Get();
    static XpConfig Read(const DataNode& node);
    // For a config that names a drop table: fails at `user` unless it exists.
    void RequireStrategy(XpStrategy strategy, const DataNode& user) const;

    // Both give null after an error.
    const XpTypeData* GetXpTypeData(XpType type) const;
    const XpStrategyData* GetXpStrategyData(XpStrategy strategy) const;

    // The experience that fills the bar at a run level, counted from 1.
    int GetXpUpgrade(int level) const { return xpUpgradesArray.At(level); }
    const std::vector<int>& XpUpgradesArray() const { return xpUpgradesArray.Amounts(); }
};
