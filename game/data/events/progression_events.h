// Changes in the player's lasting progress. A screen takes a fresh snapshot when the event of its feature arrives.
#pragma once

#include "framework/core/events/game_event.h"

#include <string>
#include <utility>

namespace Events::Game {

// At the end of a frame in which equipment changed, at most once a frame.
struct EquipmentsChanged : IGameEvent {};
struct BlueprintsChanged : IGameEvent {};
struct Evolved : IGameEvent {};
// Another chapter has been selected.
struct ChapterChanged : IGameEvent {};
struct ChapterChestChanged : IGameEvent {};
struct TrialChanged : IGameEvent {};

// The pop-up of a newly unlocked feature has been shown.
struct UnlockableUnlocked : IGameEvent {
    explicit UnlockableUnlocked(std::string name) : name(std::move(name)) {}
    std::string name;
};

} // namespace Events::Game
