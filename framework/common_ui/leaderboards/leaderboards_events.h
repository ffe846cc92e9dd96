// The events of the leaderboard.
#pragma once

#include "framework/core/events/game_event.h"

namespace Events::Leaderboards {
// Points that the player has earned, added to the total on the leaderboard.
struct AddScore : IGameEvent {
    explicit AddScore(int score) : score(score) {}
    int score;
};
} // namespace Events::Leaderboards
