// The scan of the hero on the evolve tab, in which the organ that the selected node improves pulses.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class EvolveMenuBodyScreen final : public Component {
public:
    enum class State { DEFAULT = 0, HEART = 1, VEINS = 2, MUSCLES = 3, BONES = 4 };

    static constexpr float FADE_DURATION = 0.2f; // real seconds

    void SetState(State state);

private:
    Ref<CanvasGroup> currentTarget;
};
