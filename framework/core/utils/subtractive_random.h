// Knuth's subtractive generator. A seed gives the same sequence on every launch and device, and stored seeds (the daily
// shop, rival names) rely on exactly this sequence.
#pragma once

#include <array>
#include <cstdint>

namespace Utils {

class SubtractiveRandom final {
public:
    explicit SubtractiveRandom(std::int32_t seed);

    // In [0, 1).
    double NextDouble();
    // In [0, max); 0 when max is 0.
    int Next(int max);
    // In [min, max); min when they are equal.
    int Next(int min, int max);

private:
    static constexpr int STATE_SIZE = 55;

    std::array<std::int32_t, STATE_SIZE + 1> state{}; // counted from 1
    int firstCursor = 0;
    int secondCursor = 21;
};

} // namespace Utils

using Utils::SubtractiveRandom;
