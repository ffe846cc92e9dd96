/*
 * Fills a table of 55 numbers from the seed and then draws by subtracting one entry from another.
 * Each draw overwrites the entry it used, so the result depends on the seed and on how many draws
 * came before. Both forms of Next go through NextDouble and use up exactly one draw, even for an
 * empty range.
 */
#include "framework/core/utils/subtractive_random.h"

#include <cstdlib>
#include <limits>

namespace Utils {
namespace {

constexpr std::int32_t MBIG = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MSEED = 161803398;
constexpr int WARM_UP_ROUNDS = 4;

// Seeds above MSEED overflow here, and the sequence is defined by that overflow wrapping.
std::int32_t WrappingDifference(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// Moves a negative difference up by MBIG: -5 becomes 2147483642.
std::int32_t Lifted(std::int32_t value) {
    return value < 0 ? value + MBIG : value;
}

} // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The smallest int has no positive counterpart, so std::abs would overflow on it. A seed and
    // its negative give the same sequence.
    const std::int32_t magnitude = seed < -MBIG ? MBIG : std::abs(seed);
    std::int32_t previous = MSEED - magnitude;
    std::int32_t next = 1;
    state[STATE_SIZE] = previous;
    for (int i = 1; i < STATE_SIZE; ++i) {
        // 21 and 55 share no factor, so the steps reach slots 1 to 54 once each: 21, 42, 8, 29 and
        // so on.
        std::int32_t& slot = state[21 * i % STATE_SIZE];
        slot = next;
        next = Lifted(WrappingDifference(previous, next));
        previous = slot;
    }
    for (int round = 0; round < WARM_UP_ROUNDS; ++round)
        for (int i = 1; i <= STATE_SIZE; ++i)
            state[i] = Lifted(WrappingDifference(state[i], state[1 + (i + 30) % STATE_SIZE]));
}

double SubtractiveRandom::NextDouble() {
    // Runs from 1 to 55 and then back to 1, because slot 0 is not part of the table.
    firstCursor = firstCursor % STATE_SIZE + 1;
    secondCursor = secondCursor % STATE_SIZE + 1;
    const std::int32_t difference = WrappingDifference(state[firstCursor], state[secondCursor]);
    // MBIG itself would scale to 1.0, which is outside the promised range.
    state[firstCursor] = difference == MBIG ? MBIG - 1 : Lifted(difference);
    return state[firstCursor] * (1.0 / MBIG);
}

int SubtractiveRandom::Next(int max) {
    return static_cast<int>(NextDouble() * max);
}

int SubtractiveRandom::Next(int min, int max) {
    // Taken in 64 bits, since max - min can exceed an int, as from -2000000000 to 2000000000.
    const auto span = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(static_cast<std::int64_t>(NextDouble() * span) + min);
}

} // namespace Utils
