// The evolve tree: the nodes that the player buys with coins, and their prices.
#pragma once

#include "game/data/config/count_value.h"
#include "game/data/progression/evolve_type.h"

#include <string>
#include <vector>

struct DataNode;

struct EvolveConfig {
    // One kind of node.
    struct Regular {
        std::string name;
        EvolveRegularType type = EvolveRegularType::STRENGTH;
        std::string description;
        std::string effectPrefix; // shown before the amount
        std::string activeIcon;
        std::string buyableIcon;
        std::string lockedIcon;
        CountValues values; // what the kind's k-th node gives; it has as many nodes as the table has levels
    };

    int regularCountInEachLevel = 0; // nodes that each account level unlocks
    CountValues prices;              // coins, by the node's place in the whole tree
    std::vector<Regular> regulars;
    std::vector<EvolveRegularType> regularOrder; // the kinds take turns in this order

    // The contents of config/evolve.json, loaded and checked on first use.
    static const EvolveConfig& Get();
    static EvolveConfig Read(const DataNode& node);

    // Null after an error.
    const Regular* GetRegular(EvolveRegularType type) const;
};
