// The hint of a new player's first run: the hand "Touch" draws a figure of eight the size of "Loop". Touches pass
// through it to the game.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class TutorialTouch final : public Component {
public:
    void OnPlay();

private:
    void OnCreate() override;
    void OnEnable() override { OnPlay(); }
    void OnDisable() override;

    Vec3 centre{}; // where the hand was when it set off
};
