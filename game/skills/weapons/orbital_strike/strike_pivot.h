// The turning centre of a ring of orbital beams. It goes back to the pool when the last of them has, and takes along
// any that are left when the run ends.
#pragma once

#include "framework/core/pools/reusable_object.h"

class StrikePivot final : public ReusableObject {
public:
    void Update() override;
    void OnRecycle() override;
};
