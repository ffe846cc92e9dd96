// The hero's four stats on the evolve tab. Beside one of them pulses what the selected node adds to it.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

#include <array>
#include <string>

class EvolveMenuStatsScreen final : public Component {
public:
    enum class State { DEFAULT = 0, ATTACK = 1, HP = 2, ARMOR = 3, MEDKIT = 4 };
    // UNLOCKED is the node that can be bought.
    enum class LockState { BOUGHT = 0, UNLOCKED = 1, LOCKED = 2 };

    static constexpr float FADE_DURATION = 0.1f; // real seconds

    // A stat that has changed is written at once with `force`, and else counts to its new value.
    void UpdateData(bool force);
    void SetState(State newState, const std::string& addedValue, LockState lockState);
    State GetState() const { return state; }
    void PlayRegularEvolveAnimation();

private:
    void OnCreate() override;
    SceneObject& LineOf(State stat) const;

    State state = State::DEFAULT;
    Color unlockedTextColor;
    std::array<int, 5> lastValues{-1, -1, -1, -1, -1}; // by state
};
