// An authored function of time. Data writes it as "time value" keys, "0 0, 0.3 1.15, 0.6 0.96, 1 1", or as the name of
// an ease, "IN_OUT_SINE". It passes smoothly through its keys, never beyond them, and holds the outer ones.
#pragma once

#include "engine/tweens/ease.h"

#include <vector>

struct DataNode;

class Curve final {
public:
    struct Key {
        float time;
        float value;
    };

    // Rises evenly from 0 to 1.
    Curve() = default;
    explicit Curve(Ease ease, std::optional<float> strength = {}) : ease(ease), strength(strength) {}
    // In strictly rising order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    float Evaluate(float time) const { return keys.empty() && ease == Ease::LINEAR ? Linear(time) : Shaped(time); }

private:
    // As Eased gives it.
    static float Linear(float time) { return time <= 0 ? 0 : time >= 1 ? 1 : time; }
    float Shaped(float time) const;
    float SlopeAt(size_t index) const;

    std::vector<Key> keys; // empty: the ease holds
    Ease ease = Ease::LINEAR;
    std::optional<float> strength;
};

void ReadValue(const DataNode& node, Curve& curve);
