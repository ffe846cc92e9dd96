// Tells the missions of progress, in one line.
#pragma once

#include "framework/core/events/event_manager.h"
#include "game/data/events/mission_events.h"

inline void ReportTaskDone(MissionType type, int amount = 1) {
    EventManager::Call(Events::Game::MissionTaskDone(type, amount));
}

inline void ReportStatReached(MissionType type, int value) {
    EventManager::Call(Events::Game::MissionStatReached(type, value));
}
