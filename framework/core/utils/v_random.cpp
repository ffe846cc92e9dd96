/*
 * Draws numbers and weighted positions. The weighted forms all end in WeightedIndex, which takes
 * the generator and a filter, so they differ in whose sequence they advance and which entries may
 * win. Shared draws depend on order: one more or one fewer shifts the results of those after it.
 */
#include "framework/core/utils/v_random.h"

#include "engine/app/engine.h"
#include "engine/core/app_static.h"

namespace Utils {
namespace {

struct SharedGenerator {
    SubtractiveRandom generator{static_cast<std::int32_t>(Engine::Seed())};
};

AppStatic<SharedGenerator> shared;

// Draws among the entries that `isOpen` admits.
int WeightedIndex(std::span<const float> weights, SubtractiveRandom& generator, auto isOpen) {
    const int count = static_cast<int>(weights.size());
    double sum = 0;
    for (int i = 0; i < count; ++i)
        if (isOpen(i)) sum += weights[i];
    // Returns before drawing, so a call with nothing to pick does not advance the generator.
    if (static_cast<float>(sum) <= 0) return VRandom::NO_PICK;

    // Weights 1 and 3 with a draw of 0.5 give a target of 2; the total goes 1, 4 and passes it at
    // position 1.
    const float target = static_cast<float>(sum) * static_cast<float>(generator.NextDouble());
    float total = 0;
    int lastEligible = VRandom::NO_PICK; // the pick when rounding leaves the total at or below the target
    for (int i = 0; i < count; ++i) {
        if (!isOpen(i)) continue;
        total += weights[i];
        // Strictly greater, so that a leading entry of weight 0 cannot win when the target is 0.
        if (total > target) return i;
        if (weights[i] > 0) lastEligible = i;
    }
    return lastEligible;
}

bool Any(int) {
    return true;
}

} // namespace

SubtractiveRandom& VRandom::Shared() {
    return shared->generator;
}

float VRandom::Range(float min, float max) {
    return (max - min) * static_cast<float>(Shared().NextDouble()) + min;
}

int VRandom::Range(int min, int max) {
    return Shared().Next(min, max);
}

int VRandom::Index(int size) {
    return Shared().Next(size);
}

int VRandom::Index(std::span<const float> weights) {
    return WeightedIndex(weights, Shared(), Any);
}

int VRandom::Index(std::span<const int> weights) {
    return Index(std::vector<float>(weights.begin(), weights.end()));
}

int VRandom::Index(std::span<const float> weights, int seed) {
    SubtractiveRandom generator(seed);
    return WeightedIndex(weights, generator, Any);
}

int VRandom::Index(std::span<const float> weights, std::vector<bool>& chosen) {
    // Marks that do not match the weights in number give no pick, and nothing is drawn or marked.
    if (chosen.size() != weights.size()) return NO_PICK;
    // Repeated calls with the same marks draw without replacement. Once all are marked the sum is
    // 0 and the result is NO_PICK.
    const int pick = WeightedIndex(weights, Shared(), [&](int i) { return !chosen[i]; });
    if (pick != NO_PICK) chosen[pick] = true;
    return pick;
}

} // namespace Utils
