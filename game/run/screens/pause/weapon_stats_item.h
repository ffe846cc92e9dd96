// One row of the weapon statistics.
#pragma once

#include "engine/scene/component.h"

class WeaponStatsItem final : public Component {
public:
    // `share` is from 0 to 1.
    void Init(std::string_view icon, float share);
    // Hides the row.
    void Init();
};
