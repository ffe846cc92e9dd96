/*
 * Reads the growth fund's packs and stages, and finds a pack or a stage's reward by its type.
 * Packs are kept in a list and in a map by type, and Read demands all three, so GetPack finds each
 * named type on a config that Read returned. Stages stay in written order with rising
 * `requiredXp`, so code that walks them meets the lowest requirement first.
 */
#include "game/data/liveops/growth_fund_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<GrowthFundConfig> SOURCE("config/growth-fund");

// A stage's button draws gems and coins only, and a count of nothing would be claimed for nothing.
void ReadPackReward(Fields& fields, std::string_view name, ItemTypeCount& reward) {
    const DataNode node = RequiredNode(fields, name);
    ReadValue(node, reward);
    if (reward.type != ItemType::GEM && reward.type != ItemType::COIN)
        node.Fail("a stage of the growth fund gives gems or coins");
    if (reward.count <= 0) node.Fail("a stage's reward needs a positive count");
}

} // namespace

// The pointer leads into this stage and is valid only as long as the stage stays in place. A
// number outside the enum matches no case and gives null.
const ItemTypeCount* GrowthFundConfig::Stage::GetReward(GrowthFundType type) const {
    switch (type) {
    case GrowthFundType::FREE: return &free;
    case GrowthFundType::NORMAL: return &normal;
    case GrowthFundType::ADVANCED: return &advanced;
    }
    return nullptr;
}

const GrowthFundConfig& GrowthFundConfig::Get() {
    return SOURCE.Get();
}

GrowthFundConfig GrowthFundConfig::Read(const DataNode& node) {
    GrowthFundConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode packs = RequiredNode(fields, "packs");
        for (const DataNode& entry : ItemsOf(packs)) {
            Pack& pack = config.packs.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                record.Required("type", pack.type);
                // The current pack enters the map only after its record is read, so a hit here is
                // always an earlier pack of the same type.
                record.Check(!config.packsDictionary.contains(pack.type), "each pack may be written once");
                record.Required("productId", pack.productId);
            });
            config.packsDictionary[pack.type] = pack;
        }
        // FREE is required as well, and its record must have a "productId" field like the others.
        for (const GrowthFundType type : EnumValues<GrowthFundType>())
            if (!config.packsDictionary.contains(type)) packs.Fail(Format("Pack config not found for {0}", type));

        const DataNode stages = RequiredNode(fields, "stages");
        for (const DataNode& entry : ItemsOf(stages)) {
            Stage& stage = config.stages.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                ReadPositive(record, "requiredXp", stage.requiredXp);
                // The count includes the stage being read, so the previous one is at count - 2,
                // and the first has none to compare with. With 5, 10, 10 the third stage fails, as
                // 10 is not below 10.
                const size_t count = config.stages.size();
                record.Check(count == 1 || config.stages[count - 2].requiredXp < stage.requiredXp,
                             "\"requiredXp\" must rise from stage to stage");
                ReadPackReward(record, "free", stage.free);
                ReadPackReward(record, "normal", stage.normal);
                ReadPackReward(record, "advanced", stage.advanced);
            });
        }
        if (config.stages.empty()) stages.Fail("the growth fund needs at least one stage");
    });
    return config;
}

const GrowthFundConfig::Pack* GrowthFundConfig::GetPack(GrowthFundType type) const {
    return FindOrLog(packsDictionary, type, "Growth fund pack data not found for {0}");
}
