// The look of a ground, as data/floors defines it: a palette, and layers that are painted over each other into one
// tile that repeats without a seam.
#pragma once

#include "engine/core/color.h"

#include <vector>

struct DataNode;
class Fields;

struct FloorPalette {
    void Describe(Fields& fields);

    Color dark = Color::BLACK;
    Color mid{0.5f, 0.5f, 0.5f, 1};
    Color light = Color::WHITE;
};

struct FloorLayer {
    void Describe(Fields& fields);

    std::string kind; // a function of data/shaders/floor
    FloorPalette palette;
    int cells = 8; // across the tile
    float size = 1;
    float amount = 0.5f;
    float level = 0.5f;
    int slant = 0;
    float above = -1; // the heights between which it appears
    float below = 2;
    float opacity = 1;
};

struct FloorMaterial {
    static constexpr float TILE_UNITS = 32;

    // Throws for an unknown name. It lives as long as the application.
    static const FloorMaterial& Get(std::string_view name);
    static std::vector<std::string> Names();

    void Describe(Fields& fields);

    FloorPalette palette;
    int seed = 1; // of the terrain
    std::vector<FloorLayer> layers;
};

// By name; an empty name gives null.
void ReadValue(const DataNode& node, const FloorMaterial*& material);
