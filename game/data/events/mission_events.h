// Progress that missions count, reported from wherever it is made.
#pragma once

#include "framework/core/events/game_event.h"
#include "game/data/liveops/mission_types.h"

namespace Events::Game {

// An amount of progress, to be added up.
struct MissionTaskDone : IGameEvent {
    MissionTaskDone(MissionType type, int value) : type(type), value(value) {}
    MissionType type;
    int value;
};

// A level that a measured quantity has reached; the highest counts.
struct MissionStatReached : IGameEvent {
    MissionStatReached(MissionType type, int value) : type(type), value(value) {}
    MissionType type;
    int value;
};

// One list of missions has changed.
struct MissionChanged : IGameEvent {
    MissionChanged(MissionPlace place, int id) : place(place), id(id) {}
    MissionPlace place;
    int id;
};

} // namespace Events::Game
