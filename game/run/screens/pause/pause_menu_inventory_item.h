// One slot of the pause menu: a skill with its stars, or a gap.
#pragma once

#include "engine/scene/component.h"

struct SkillUiItem;

class PauseMenuInventoryItem final : public Component {
public:
    // Null leaves the slot empty.
    void Init(const SkillUiItem* skill);
};
