/*
 * Evaluates a curve by cubic Hermite interpolation between its keys, or by its ease when it has
 * none, and reads curves from data. ReadValue lets through only two or more keys in strictly
 * rising time. The slope calculation depends on that, as it divides by the gaps between keys and
 * looks at their neighbours.
 */
#include "engine/tweens/curve.h"

#include "engine/assets/fields.h"

#include <algorithm>

float Curve::Shaped(float time) const {
    if (keys.empty()) return Eased(ease, time, strength);
    if (time <= keys.front().time) return keys.front().value;
    // Written as a negation so that a NaN time ends here too, instead of sending the search past
    // the last key.
    if (!(time < keys.back().time)) return keys.back().value;

    // The checks above leave a time strictly inside the keys, so `next` has a key before it and is
    // never the end.
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    const Key& from = keys[next - 1];
    const Key& to = keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // For the keys 0 0 and 1 1 both slopes are 1, and time 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return Math::LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) +
           span * t * rest * (SlopeAt(next - 1) * rest - SlopeAt(next) * t);
}

// The harmonic mean of the slopes on both sides, and flat at a peak, which keeps the curve between its keys.
float Curve::SlopeAt(size_t index) const {
    const auto slopeAfter = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // The first and last key have a stretch on one side only, which then serves as both slopes.
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, keys.size() - 2));
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. The zero case also keeps two flat sides from
    // dividing by zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

void ReadValue(const DataNode& node, Curve& curve) {
    if (const std::optional<Ease> ease = ParseEnum<Ease>(node.text)) {
        curve = Curve(*ease);
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Vec2& key : ReadAs<std::vector<Vec2>>(node)) {
        // Equal times are refused as well, since a stretch without length would divide by zero.
        if (!keys.empty() && key.x <= keys.back().time) node.Fail("the times of a curve must rise");
        keys.push_back({key.x, key.y});
    }
    // One value without a comma cannot be a row of keys, so whatever was read from it is dropped
    // and the next check fails it.
    if (node.kind == DataNode::Kind::VALUE && node.text.find(',') == std::string::npos) keys.clear();
    if (keys.size() < 2) node.Fail("a curve is an ease, or two or more \"time value\" keys parted by commas");
    curve = Curve(std::move(keys));
}
