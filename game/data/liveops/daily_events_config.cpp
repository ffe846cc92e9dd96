/*
 * Reads the node as a record but asks no field of it, and returns an empty config.
 */
#include "game/data/liveops/daily_events_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"

namespace {

const ConfigFile<DailyEventsConfig> SOURCE("config/daily-events");

} // namespace

const DailyEventsConfig& DailyEventsConfig::Get() {
    return SOURCE.Get();
}

DailyEventsConfig DailyEventsConfig::Read(const DataNode& node) {
    Fields::ReadRecord(node, [](Fields&) {});
    return {};
}
