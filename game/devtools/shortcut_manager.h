// The developer's keys in a run: the up arrow offers a level-up, and the right arrow adds experience.
#pragma once

#include "engine/scene/component.h"

class ShortcutManager final : public Component {
private:
    void Start() override;
};
