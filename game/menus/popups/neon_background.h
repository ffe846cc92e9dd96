// A neon frame that is drawn outward from its middle, round a pulsing halo. The template is "NeonFrame".
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class Graphic;

class NeonBackground final : public Component {
public:
    // Real seconds that a pop-up leaves the frame for either of its animations.
    static constexpr float ANIMATION_TIME = 0.35f;

    void Describe(Fields& fields) override;

    // Leaves it undrawn.
    void Init() { SetValues(0); }
    void Appear();
    void Disappear();

private:
    void OnDisable() override { SetValues(0); }
    // 0 is undrawn and 1 whole.
    void SetValues(float value);
    void PulseHalo();

    Ref<Graphic> outlineMiddleRight;
    Ref<Graphic> outlineMiddleLeft;
    Ref<Graphic> outlineRight;
    Ref<Graphic> outlineLeft;
    Ref<Graphic> halo;
    Tween sequence;
    float haloColorAlpha = 0.2f; // at the faintest of its pulse
};
