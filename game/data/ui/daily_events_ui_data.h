// What the daily events screen shows, built by DailyEventsManager.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/ui/gold_planet_ui_data.h"

struct DailyEventsUiData {
    GoldPlanetUiData goldPlanetUiData;
    DateTime resetDateTime; // UTC
};
