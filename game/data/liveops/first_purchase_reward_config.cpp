/*
 * Reads the bonus of the first purchase, whose amounts and pieces may each be left out as long as
 * something remains to give.
 */
#include "game/data/liveops/first_purchase_reward_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<FirstPurchaseRewardConfig> SOURCE("config/first-purchase-reward");

// Shared by the three amounts, for which 0 is valid and means none of that kind.
void ReadAmount(Fields& fields, std::string_view name, int& amount) {
    fields(name, amount);
    fields.Check(amount >= 0, Format("\"{0}\" cannot be negative", name));
}

} // namespace

const FirstPurchaseRewardConfig& FirstPurchaseRewardConfig::Get() {
    return SOURCE.Get();
}

FirstPurchaseRewardConfig FirstPurchaseRewardConfig::Read(const DataNode& node) {
    FirstPurchaseRewardConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("title", config.title);
        fields.Required("description", config.description);
        ReadAmount(fields, "coin", config.coin);
        ReadAmount(fields, "gem", config.gem);
        ReadAmount(fields, "blueprint", config.blueprint);
        config.equipments = ReadEquipmentRewards(OptionalNode(fields, "equipments"));
        // Works because no amount can be negative by now, so none cancels another. All amounts at
        // 0 with one piece pass; with no piece they fail.
        fields.Check(config.coin + config.gem + config.blueprint > 0 || !config.equipments.empty(),
                     "the bonus must give something");
    });
    return config;
}
