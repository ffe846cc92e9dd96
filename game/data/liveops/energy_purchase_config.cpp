#include "game/data/liveops/energy_purchase_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<EnergyPurchaseConfig> SOURCE("config/energy-purchase");

} // namespace

const EnergyPurchaseConfig& EnergyPurchaseConfig::Get() {
    return SOURCE.Get();
}

// Every value is needed above 0: a counter needs a refill interval, and a way that gives nothing is no offer.
EnergyPurchaseConfig EnergyPurchaseConfig::Read(const DataNode& node) {
    EnergyPurchaseConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "adEnergy", config.adEnergy);
        ReadPositive(fields, "adRefillTime", config.adRefillTime);
        ReadPositive(fields, "adMax", config.adMax);
        ReadPositive(fields, "gemEnergy", config.gemEnergy);
        ReadPositive(fields, "gemRefillTime", config.gemRefillTime);
        ReadPositive(fields, "gemMax", config.gemMax);
        ReadPositive(fields, "gemRequired", config.gemRequired);
    });
    return config;
}
