/*
 * Reads an emitter's attributes and evaluates its curves at a share of the life. Reading ends by
 * insisting on a key in every curve, because the sampling indexes the keys without looking for an
 * empty list. Colour keys are stored as a factor and an offset, and meet a particle's tint only
 * when they are sampled.
 */
#include "engine/effects/particles/emitter.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"

namespace {

constexpr std::pair<std::string_view, ColorKey> COLOR_WORDS[] = {
    {"tint", {}},
    {"white", {{0, 0, 0, 1}, {1, 1, 1, 0}}},
    {"light", {{0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 0}}},
    {"hot", {{1.3f, 1.3f, 1.3f, 1}, {0.18f, 0.18f, 0.12f, 0}}},
    {"dark", {{0.6f, 0.4f, 0.55f, 1}, {0.06f, 0.02f, 0.1f, 0}}},
};

// Three keys at an age of 0.75 give a place of 1.5, halfway between the second and the third. A
// single key is constant.
template <class Key, class Evaluate>
auto Sample(const std::vector<Key>& keys, float age, Evaluate evaluate) {
    const float place = Math::Clamp01(age) * float(keys.size() - 1);
    const auto before = size_t(place);
    // At an age of 1 the place is already the last key, so the next index must be held back.
    const size_t after = std::min(before + 1, keys.size() - 1);
    return Math::Lerp(evaluate(keys[before]), evaluate(keys[after]), place - float(before));
}

void DescribeBirth(Emitter& emitter, Fields& fields) {
    fields("rate", emitter.rate);
    fields("perUnit", emitter.perUnit);
    // Has to follow the rate and perUnit it tests. An emitter given none of the three bears one
    // particle instead of nothing.
    if (!fields("burst", emitter.burst) && emitter.rate == 0 && emitter.perUnit == 0) emitter.burst = 1;
    fields("delay", emitter.delay);
    fields("life", emitter.life);
    // Drawing divides by the lifetime, so it must not be zero.
    fields.Check(emitter.life.low > 0 && emitter.life.high > 0, "the life must be positive");
    fields("from", emitter.volume);
    fields("at", emitter.offset);
    fields("radius", emitter.radius);
    fields("box", emitter.box);
}

void DescribeMotion(Emitter& emitter, Fields& fields) {
    fields("speed", emitter.speed);
    fields("direction", emitter.direction);
    fields("spread", emitter.cone);
    fields("rise", emitter.rise);
    fields("gravity", emitter.gravity);
    fields("drag", emitter.drag);
    fields("bounce", emitter.bounce);
    fields("orbit", emitter.orbit);
    fields("follow", emitter.follows);
}

void DescribeLook(Emitter& emitter, Fields& fields) {
    fields("facing", emitter.facing);
    // The look depends on the facing, which must therefore be read first.
    emitter.look.Describe(fields, emitter.facing == Facing::GROUND);
    fields("size", emitter.size);
    fields("aspect", emitter.aspect);
    fields("pivot", emitter.pivot);
    fields("angle", emitter.angle);
    fields("spin", emitter.spin);
    fields("sweep", emitter.sweep);
    fields("tumble", emitter.tumble);
    fields("color", emitter.colors);
    fields("palette", emitter.palette);
    fields("grow", emitter.growth);
    fields("fade", emitter.opacity);
    fields("erode", emitter.erosion);
}

} // namespace

float Spread::Draw(RandomStream& random) const {
    // Equal ends take nothing from the random stream.
    return low == high ? low : random.Range(low, high);
}

void ReadValue(const DataNode& node, Spread& spread) {
    const auto ends = ReadAs<Vec2>(node);
    spread = {ends.x, ends.y};
}

void ReadValue(const DataNode& node, ColorKey& key) {
    for (const auto& [word, meaning] : COLOR_WORDS) {
        if (node.text != word) continue;
        key = meaning;
        return;
    }
    const auto fixed = ReadAs<Color>(node);
    // The zero factor drops the tint's colour, but the alpha goes into the factor so that the tint
    // can still fade it: 0.5 under a tint's 0.8 gives 0.4.
    key = {Color::CLEAR.WithAlpha(fixed.a), fixed.WithAlpha(0)};
}

void Emitter::Describe(Fields& fields) {
    DescribeBirth(*this, fields);
    DescribeMotion(*this, fields);
    DescribeLook(*this, fields);
    fields.Check(!colors.empty() && !growth.empty() && !opacity.empty() && !erosion.empty(), "a curve needs a key");
}

Color Emitter::ColorAt(float age, Color ownTint) const {
    const Color color = Sample(colors, age, [ownTint](const ColorKey& key) { return key.Of(ownTint); });
    const float alpha = color.a * Sample(opacity, age, std::identity());
    // Factors above 1 can overshoot, so the channels are capped, but only after interpolation.
    return {std::min(color.r, 1.0f), std::min(color.g, 1.0f), std::min(color.b, 1.0f), alpha};
}

float Emitter::GrowthAt(float age) const {
    return Sample(growth, age, std::identity());
}

float Emitter::ErosionAt(float age) const {
    return Sample(erosion, age, std::identity());
}
