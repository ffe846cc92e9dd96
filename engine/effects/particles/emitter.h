// One kind of particle in an effect: when and where it is born, how it moves, and how it looks over its life.
// docs/formats/effects.md explains the attributes.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/effects/sprites/sprite_look.h"

#include <optional>
#include <vector>

struct DataNode;
class RandomStream;

// One number, or two between which each particle draws its own.
struct Spread {
    float Draw(RandomStream& random) const;

    float low = 0;
    float high = low;
};
void ReadValue(const DataNode& node, Spread& spread);

// A fixed colour, or one that is derived from the effect's tint.
struct ColorKey {
    Color Of(Color tint) const { return tint * factor + offset; }

    Color factor = Color::WHITE;
    Color offset = Color::CLEAR;
};
void ReadValue(const DataNode& node, ColorKey& key);

NAMED_ENUM(EmitterVolume, SPHERE, SHELL, DISC, RING, BOX);

struct Emitter {
    void Describe(Fields& fields);

    // `age` is the share of the life that has passed. The keys of all curves are evenly spaced over it.
    Color ColorAt(float age, Color ownTint) const;
    float GrowthAt(float age) const;
    float ErosionAt(float age) const;

    // Birth
    float burst = 0;   // particles at once
    float rate = 0;    // particles a second
    float perUnit = 0; // particles for each unit that the object moves
    float delay = 0;   // seconds
    Spread life{1};    // seconds
    EmitterVolume volume = EmitterVolume::SPHERE;
    Vec3 offset{0};
    float radius = 0;
    Vec3 box{0};

    // Motion
    Spread speed;                  // outward, or along `direction`
    std::optional<Vec3> direction; // in the object's space
    float cone = 0;                // degrees by which it may stray from `direction`
    Spread rise;                   // upward speed on top of that
    float gravity = 0;             // downward
    float drag = 0;                // per second
    float bounce = 0;              // share of its speed that it keeps on hitting the ground; 0 falls through
    float orbit = 0;               // degrees a second about the object
    bool follows = false;          // lives in the object's space instead of the world's

    // Look
    SpriteLook look;
    Facing facing = Facing::CAMERA;
    Spread size{1};   // width
    float aspect = 1; // length over width
    float pivot = 0.5f;
    Spread angle;     // degrees clockwise
    Spread spin;      // degrees a second
    float sweep = 0;  // degrees over its whole life
    float tumble = 0; // flips a second
    std::vector<ColorKey> colors{{}};
    std::vector<Color> palette; // each particle takes its tint from these
    std::vector<float> growth{1};
    std::vector<float> opacity{1};
    std::vector<float> erosion{0};

    // What the effects that include it have made of it
    float scale = 1;
    std::optional<Color> tint;
};
