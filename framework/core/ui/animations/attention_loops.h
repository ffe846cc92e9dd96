// Small endless animations that draw the eye. Each plays, in real time, for as long as it is enabled.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

#include <optional>

class AttentionLoop : public Component {
protected:
    // Puts things at their start and makes one cycle.
    virtual Tween MakeCycle() = 0;

    void OnEnable() override { loop = MakeCycle().Forever().RealTime(); }
    void OnDisable() override { loop.Kill(); }

private:
    Tween loop;
};

// A double beat every second.
class HeartbeatAnimation final : public AttentionLoop {
    Tween MakeCycle() override;
};

// Sweeps the child "Light" across the parent.
class LightEffect final : public AttentionLoop {
    Tween MakeCycle() override;
};

// Nudges twice to the right.
class NoAdsButtonAnimation final : public AttentionLoop {
    Tween MakeCycle() override;
};

// Turns about z, and returns to its first angle when disabled.
class RotatingUiElement final : public AttentionLoop {
public:
    void Describe(Fields& fields) override;

private:
    Tween MakeCycle() override;
    void OnDisable() override;

    float period = 8; // seconds a turn
    bool clockWise = true;
    std::optional<float> initialAngle;
};
