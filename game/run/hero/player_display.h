// What travels with the hero on screen: his health, his main weapon's cooldown, and the news of a level gained.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class WorldBar;
class WorldText;

class PlayerDisplay final : public Component {
public:
    // For a new run.
    void Reset();
    void ShowHealth(float share);
    // Without a main weapon that cools down, the gauge hides for the rest of the run.
    void ShowCooldown();
    void ShowLevelUp();

    void Describe(Fields& fields) override;

private:
    Ref<WorldBar> healthBar;
    Ref<WorldBar> cooldownIndicator;
    Ref<WorldText> levelUpText;
    Tween cooldownTween;
    Tween levelUpTween;
};
