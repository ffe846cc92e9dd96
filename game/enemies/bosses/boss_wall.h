// The fence that shuts the hero in with a boss.
#pragma once

#include "engine/core/math.h"
#include "framework/core/pools/reusable_object.h"

class BossWall final : public ReusableObject {
public:
    enum class Type { SQUARE = 0 };

    void InitializeWall(Type type, Vec3 position);
};
