// One barrier of the boss wall: a solid box, and the child "Model", a strip of unit length that shows it. Its object
// stands on the wall's line and faces the arena.
#pragma once

#include "framework/core/pools/reusable_object.h"

class BossWallCollider final : public ReusableObject {
public:
    // Blocks from now on, whether or not its strip is `shown`.
    void Init(float length, float thickness, bool shown);
    void Disappear();
};
