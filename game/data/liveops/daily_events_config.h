// The daily events' hub. Its only event, the gold mine, keeps its own numbers, so the hub has none yet.
#pragma once

struct DataNode;

struct DailyEventsConfig {
    // The contents of config/daily-events.json, loaded and checked on first use.
    static const DailyEventsConfig& Get();
    static DailyEventsConfig Read(const DataNode& node);
};
