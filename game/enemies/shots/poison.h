// The puddles that poisonous enemies leave, and that globs make where they land.
#pragma once

#include "engine/core/math.h"
#include "game/data/skills/poison_type.h"

// A puddle that spreads to `scale`, and has dried up shortly before its effect's lifespan ends.
void GeneratePoison(Vec3 position, PoisonType type, float scale);
