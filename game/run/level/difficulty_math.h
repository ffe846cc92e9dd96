// The formulas behind DifficultyManager. A `range` is a level's multiplier in its first stage (x) and its last (y).
#pragma once

#include "game/data/enemies/difficulty_records.h"

#include <span>

namespace DifficultyMath {

// Grows evenly from stage to stage. A level of one stage keeps its first value.
float Progress(Vec2 range, int stage, int stages);
// Changes with the number of stages by which the hero's `power`, as a multiple of a new hero's, lags behind the stage
// or runs ahead of it. Outside the range, `granularity` of power counts as one stage.
float Enforcer(const DifficultyEnforcer& record, Vec2 range, int stage, int stages, float power, float granularity);
// Straight lines between the points, and level beyond them.
float ValueAt(float x, std::span<const Vec2> points);

} // namespace DifficultyMath
