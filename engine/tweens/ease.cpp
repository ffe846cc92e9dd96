/*
 * Works out an ease from its number: the place after LINEAR gives a family and one of three forms.
 * Only the IN shape of each family has a formula; OUT is that shape reversed, and IN_OUT joins a
 * half of each. The order of Ease, Family and Form must therefore stay in step.
 */
#include "engine/tweens/ease.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float BACK_OVERSHOOT = 1.70158f; // swings ten percent past the end
constexpr float ELASTIC_AMPLITUDE = 1.7f;
constexpr float ELASTIC_PERIOD = 0.3f; // share of the duration that one swing takes

// After LINEAR, `Ease` lists these families in this order, each in these three forms.
enum class Family { QUAD, CUBIC, QUART, QUINT, SINE, EXPO, BACK, ELASTIC };
enum class Form { IN, OUT, IN_OUT };
constexpr int FORM_COUNT = 3;

float ElasticIn(float t, float amplitude) {
    // This phase makes the swing arrive at exactly 1 when t is 1. asin needs an argument of at
    // most 1, which is why the caller raises the amplitude to at least 1.
    const float phase = std::asin(1 / amplitude);
    return -amplitude * std::exp2(10 * (t - 1)) * std::sin(2 * PI * (t - 1) / ELASTIC_PERIOD - phase);
}

float In(Family family, float t, std::optional<float> strength) {
    switch (family) {
    case Family::QUAD: return t * t;
    case Family::CUBIC: return t * t * t;
    case Family::QUART: return t * t * t * t;
    case Family::QUINT: return t * t * t * t * t;
    case Family::SINE: return 1 - std::cos(t * PI / 2);
    case Family::EXPO: return std::exp2(10 * (t - 1));
    // Dips below 0 first: at 0.5 the usual overshoot gives 0.25 * (0.5 - 0.85079), about -0.088.
    case Family::BACK: return t * t * (t + strength.value_or(BACK_OVERSHOOT) * (t - 1));
    case Family::ELASTIC: return ElasticIn(t, std::fmax(1.0f, strength.value_or(ELASTIC_AMPLITUDE)));
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, std::optional<float> strength) {
    // The ends are set here because not every formula meets them: EXPO gives 2^-10 at 0, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::LINEAR) return t;

    // IN_OUT_CUBIC has index 5: 5 / 3 is 1, CUBIC, and 5 % 3 is 2, IN_OUT.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::IN_QUAD);
    const auto in = [&](float x) { return In(static_cast<Family>(index / FORM_COUNT), x, strength); };
    switch (static_cast<Form>(index % FORM_COUNT)) {
    case Form::IN: return in(t);
    case Form::OUT: return 1 - in(1 - t);
    // IN_OUT_QUAD at 0.75 gives 1 - 0.5 * 0.5 / 2 = 0.875.
    case Form::IN_OUT: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return t;
}
