/*
 * Reads the evolve tree's kinds of node and their prices, and finds a kind by its type. Read
 * counts the nodes of all kinds as it goes, then holds the price table to that total. The order of
 * the kinds in the config becomes regularOrder.
 */
#include "game/data/progression/evolve_config.h"

#include "framework/core/logging/v_debug.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<EvolveConfig> SOURCE("config/evolve");

EvolveConfig::Regular ReadRegular(const DataNode& entry) {
    EvolveConfig::Regular regular{.type = ReadKey<EvolveRegularType>(entry)};
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields("name", regular.name);
        fields("description", regular.description);
        fields("effectPrefix", regular.effectPrefix);
        // The active icon also stands in for the other two states. This has to come before the
        // next two reads, which replace it where a kind has icons of its own.
        regular.activeIcon = regular.buyableIcon = regular.lockedIcon = ReadIcon(RequiredNode(fields, "activeIcon"));
        fields.Reference("buyableIcon", regular.buyableIcon, "icon");
        fields.Reference("lockedIcon", regular.lockedIcon, "icon");
        regular.values = ReadLevelTable(RequiredNode(fields, "values"));
    });
    return regular;
}

} // namespace

const EvolveConfig& EvolveConfig::Get() {
    return SOURCE.Get();
}

EvolveConfig EvolveConfig::Read(const DataNode& node) {
    EvolveConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "regularCountInEachLevel", config.regularCountInEachLevel);

        int nodeCount = 0;
        const DataNode regulars = RequiredNode(fields, "regulars");
        for (const DataNode& entry : MembersOf(regulars)) {
            // The reference is used only within this pass, as the next emplace_back may move the
            // rows.
            const Regular& regular = config.regulars.emplace_back(ReadRegular(entry));
            config.regularOrder.push_back(regular.type);
            nodeCount += CountValueStatic::GetTotalCount(regular.values);
        }

        const DataNode prices = RequiredNode(fields, "prices");
        config.prices = ReadLevelTable(prices);
        // Each node has its own price: four kinds with 30 nodes each need 120 prices.
        if (CountValueStatic::GetTotalCount(config.prices) != nodeCount)
            prices.Fail("Prices and Values length must be the same.");
    });
    return config;
}

const EvolveConfig::Regular* EvolveConfig::GetRegular(EvolveRegularType type) const {
    const auto regular = std::ranges::find(regulars, type, &Regular::type);
    // The pointer leads into the regulars vector and holds only while that vector is unchanged.
    if (regular != regulars.end()) return &*regular;
    VDebug::LogError(Format("Regular evolve type not found: {0}", type));
    return nullptr;
}
