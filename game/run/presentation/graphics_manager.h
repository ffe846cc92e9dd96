// Scales the figures' outlines with the screen, once, while the game loads.
#pragma once

#include "engine/scene/component.h"

class GraphicsManager final : public Component {
public:
    static constexpr float PREFERRED_OUTLINE_WIDTH = 6; // pixels, at the reference width

private:
    void Start() override;

    void Init() const;
};
