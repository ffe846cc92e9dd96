/*
 * Computes difficulty factors from plain numbers and keeps no state. Enforcer first has
 * StagesBehind turn the hero's power into a distance in stages, then maps that to a factor.
 */
#include "game/run/level/difficulty_math.h"

namespace {

constexpr double FLAT_RANGE = 0.001;

// Positive when he lags, negative when he is ahead. With a range of 1 to 3 over 5 stages, a power
// of 2 belongs to stage 2, so stage 3 gives 1.
float StagesBehind(Vec2 range, int stage, int stages, float power, float granularity) {
    const float start = range.x;
    const float end = stages > 1 ? range.y : start;
    // A flat range would make the last division below divide by almost nothing.
    if (std::abs(double(start) - end) < FLAT_RANGE) return 0;
    if (power < start) return float(stage) + (start - power) / granularity;
    if (power > end) return float(stage) + (float(1 - stages) - (power - end) / granularity);
    return float(stage) - (power - start) / ((end - start) / float(stages - 1));
}

} // namespace

float DifficultyMath::Progress(Vec2 range, int stage, int stages) {
    return stages > 1 ? range.x + float(stage) / float(stages - 1) * (range.y - range.x) : range.x;
}

float DifficultyMath::Enforcer(const DifficultyEnforcer& record, Vec2 range, int stage, int stages, float power,
                               float granularity) {
    const float behind = StagesBehind(range, stage, stages, power, granularity);
    // Lag adds evenly, while a lead multiplies once per stage.
    if (behind >= 0) return record.baseValue + behind * record.positivePlus;
    return std::pow(record.negativeFactor, -behind) * record.baseValue;
}

float DifficultyMath::ValueAt(float x, std::span<const Vec2> points) {
    if (points.empty()) return 0;
    // The points must be sorted by rising x.
    const auto above = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (above == points.begin()) return points.front().y;
    if (above == points.end()) return points.back().y;
    const Vec2 below = *(above - 1);
    return below.y + (x - below.x) * (above->y - below.y) / (above->x - below.x);
}
