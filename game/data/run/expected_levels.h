// The pace of a run, to which the stories are tuned and from which the "supgrade" cheat starts.
#pragma once

#include <array>

// The run level that a player is expected to have reached at each minute.
inline constexpr std::array LEVEL_AT_MINUTE = {1, 6, 8, 11, 13, 15, 18, 22, 25, 29, 30, 35, 42, 45, 51, 56};
