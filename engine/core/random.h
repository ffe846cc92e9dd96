#pragma once

#include <cstdint>

#include "engine/core/math.h"

// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    uint32_t Next();
    // In [0, 1].
    float Value();
    // In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state;
};

// The engine's own source for the game's rules, seeded by the host.
RandomStream& EngineRandom();
// The source of what is only seen or heard, also seeded by the host: how often it is drawn from depends on frame
// pacing, volume and what the screen shows, and so must never move the rules' draws.
RandomStream& CosmeticRandom();
