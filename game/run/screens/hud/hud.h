// Answers the pause button.
#pragma once

#include "engine/scene/component.h"

class Hud final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPausePressed();
};
