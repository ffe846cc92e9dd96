/*
 * Loads the gems, the drop tables and the experience needed per run level. Gems must be read
 * before the tables, because a table checks its rows against them and uses their values for its
 * mean. Other configs check the tables they name with RequireStrategy while loading, and the two
 * getters look entries up afterwards.
 */
#include "game/data/run/xp_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<XpConfig> SOURCE("config/xp");

XpConfig::XpTypeData ReadGem(const DataNode& entry) {
    XpConfig::XpTypeData gem{.type = ReadKey<XpType>(entry)};
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields("color", gem.color);
        fields("size", gem.size);
        fields.Required("value", gem.value);
    });
    return gem;
}

XpConfig::XpStrategyData ReadDropTable(const DataNode& entry, const std::map<XpType, XpConfig::XpTypeData>& gems) {
    XpConfig::XpStrategyData table{.strategy = ReadKey<XpStrategy>(entry)};
    float weightedSum = 0;
    float totalWeight = 0;
    for (const DataNode& row : MembersOf(entry)) {
        const auto type = ReadKey<XpType>(row);
        // This holds for NONE as well: a table that may drop nothing needs a NONE entry among the
        // gems.
        if (!gems.contains(type)) row.Fail(Format("no gem {0} in \"xpTypeDatas\"", type));
        const float weight = ReadWeight(row);
        table.types.push_back(type);
        table.probabilities.push_back(weight);
        weightedSum += gems.at(type).value * weight;
        totalWeight += weight;
    }
    // Comes before the division below, which needs a total above zero.
    RequireDrawable(table.probabilities, entry);
    // The weights need not add up to 1. With weight 3 on a gem worth 1 and weight 1 on a gem worth
    // 5, the mean is (3 + 5) / 4 = 2.
    table.mean = weightedSum / totalWeight;
    return table;
}

} // namespace

const XpConfig& XpConfig::Get() {
    return SOURCE.Get();
}

XpConfig XpConfig::Read(const DataNode& node) {
    XpConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("initialRegenerationProbability", config.initialRegenerationProbability);
        const DataNode gems = RequiredNode(fields, "xpTypeDatas");
        for (const DataNode& entry : MembersOf(gems))
            config.xpTypeDatasDictionary[ReadKey<XpType>(entry)] = ReadGem(entry);
        const DataNode tables = RequiredNode(fields, "xpStrategyDatas");
        for (const DataNode& entry : MembersOf(tables)) {
            const XpStrategyData table = ReadDropTable(entry, config.xpTypeDatasDictionary);
            config.xpStrategyDatasDictionary[table.strategy] = table;
        }
        config.xpUpgradesArray = ReadCumulativeTable(RequiredNode(fields, "xpUpgradesIncrease"));
    });
    return config;
}

// Takes the node that names the table, so the error points at the config that uses it and not at
// this one.
void XpConfig::RequireStrategy(XpStrategy strategy, const DataNode& user) const {
    if (!xpStrategyDatasDictionary.contains(strategy)) user.Fail(Format("no drop table {0}", strategy));
}

// The pointer leads into this config's own map and is good for as long as the config lives.
const XpConfig::XpTypeData* XpConfig::GetXpTypeData(XpType type) const {
    return FindOrLog(xpTypeDatasDictionary, type, "Xp type data not found for {0}");
}

const XpConfig::XpStrategyData* XpConfig::GetXpStrategyData(XpStrategy strategy) const {
    return FindOrLog(xpStrategyDatasDictionary, strategy, "Xp type data not found for {0}");
}
