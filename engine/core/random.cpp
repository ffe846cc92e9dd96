/*
 * Draws numbers and points from a seeded 64-bit counter, and holds the two streams that the engine
 * shares. Every draw comes from Next, so a seed repeats its results only if the calls keep their
 * order and number.
 */
#include "engine/core/random.h"

#include "engine/core/app_static.h"

namespace {

AppStatic<RandomStream> engineRandom;
AppStatic<RandomStream> cosmeticRandom;

} // namespace

// A counter, scrambled by two rounds of multiplying and folding.
uint32_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return uint32_t((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() {
    return float(Next() >> 8) / float(0xffffff);
}

int RandomStream::Range(int min, int max) {
    // Scales the 32 random bits by the span and keeps the high half: with a span of 10, 0x80000000
    // gives 5. The 64-bit span cannot overflow.
    return max <= min ? min : int(min + int64_t(Next() * uint64_t(int64_t(max) - min) >> 32));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Points outside are drawn again, which keeps the spread even but uses a varying number of
    // draws.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    return Math::Heading(Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + Math::UP * height;
}

RandomStream& EngineRandom() {
    return *engineRandom;
}

RandomStream& CosmeticRandom() {
    return *cosmeticRandom;
}
