/*
 * Scales a number by a random factor, drawn once per call whatever the sign.
 */
#include "framework/core/utils/v_math.h"

#include "engine/core/random.h"

float Utils::VMath::AddVariation(float source, float factor, VariationSign sign) {
    const float unit = EngineRandom().Value();
    if (sign == VariationSign::POSITIVE) return source * (1 + unit * factor);
    if (sign == VariationSign::NEGATIVE) return source * (1 - unit * factor);
    // With a factor of 0.2, units of 0 and 1 give 0.9 and 1.1 times the source.
    return source * (1 + (unit - 0.5f) * factor);
}
