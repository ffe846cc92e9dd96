// The standard shapes of a movement over time. IN starts gently, OUT ends gently; BACK overshoots once and ELASTIC
// swings. For a shape of your own, see curve.h.
#pragma once

#include "engine/core/enum.h"

#include <optional>

// clang-format off
NAMED_ENUM(Ease, LINEAR,
           IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
           IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
           IN_QUART, OUT_QUART, IN_OUT_QUART,
           IN_QUINT, OUT_QUINT, IN_OUT_QUINT,
           IN_SINE, OUT_SINE, IN_OUT_SINE,
           IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
           IN_BACK, OUT_BACK, IN_OUT_BACK,
           IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC);
// clang-format on

// The progress at time `t`: exactly 0 up to 0, and exactly 1 from 1 on. `strength` replaces the usual overshoot of the
// BACK eases and the usual amplitude of the ELASTIC ones.
float Eased(Ease ease, float t, std::optional<float> strength = {});
