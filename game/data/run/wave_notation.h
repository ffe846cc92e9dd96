// The one line in which a story writes a wave; docs/formats/config.md has the whole notation.
//
//     "1:00-2:30  ENEMY_BAT_1  4x3  every 5  radius 28  warn"
#pragma once

#include "game/data/run/story_config.h"

namespace WaveNotation {

// Seconds, from "90" or "1:30".
float ReadTime(const DataNode& node);

// What a story's waves start from: the standard values, changed by a line of options if there is one.
StoryConfig::Wave ReadDefaults(const DataNode& options);

// A boss does not take the defaults: it appears close to the hero, inside its wall.
StoryConfig::Wave ReadWave(const DataNode& line, const StoryConfig::Wave& defaults);

} // namespace WaveNotation
