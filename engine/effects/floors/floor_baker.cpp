/*
 * Paints a material's layers one after another into a repeating tile and keeps the latest four.
 * GetTexture either finds the tile or bakes it, and in both cases leaves it at the back of the
 * list, so the front is the one unused for longest. Layer shaders are built once for each kind and
 * kept apart from the tiles, so baking a dropped tile again reuses them.
 */
#include "engine/effects/floors/floor_baker.h"

#include "engine/assets/data_files.h"
#include "engine/core/math.h"
#include "engine/effects/floors/floor_material.h"

#include <algorithm>

namespace {

constexpr int TILE_PIXELS = 1024;
constexpr size_t KEPT_TILES = 4;

std::string ReadShader(const std::string& name) {
    return DataFiles::Read("shaders/floor/" + name + ".glsl");
}

} // namespace

const GpuTexture& FloorBaker::GetTexture(const FloorMaterial& material) {
    // Materials are told apart by address, so they must not move or be freed while kept here. The
    // rotation moves a hit to the back: A B C D asked for B becomes A C D B.
    if (const auto found = std::ranges::find(kept, &material, &Baked::material); found != kept.end()) {
        std::rotate(found, found + 1, kept.end());
    } else {
        // Dropping the front destroys its texture, which is why an earlier reference may end here.
        if (kept.size() == KEPT_TILES) kept.erase(kept.begin());
        kept.push_back({&material, Bake(material)});
    }
    return kept.back().tile->Colors();
}

std::unique_ptr<GpuTarget> FloorBaker::Bake(const FloorMaterial& material) {
    auto tile = device.CreateTarget({.width = TILE_PIXELS, .height = TILE_PIXELS, .repeats = true}, false);
    const Color ground = material.palette.mid;
    device.ClearColor(*tile, {ground.r, ground.g, ground.b, 1});
    int seed = material.seed;
    for (const FloorLayer& layer : material.layers) {
        // Each layer gets a pattern seed of its own, so two of the same kind differ: a material
        // seed of 1 gives 4, 7, 10. The terrain below keeps the material's seed, the same for all
        // layers.
        const Vec4 pattern(layer.cells, layer.size, layer.amount, seed += 3);
        const Vec4 terrain(layer.above, layer.below, material.seed, layer.opacity);
        const Vec2 detail(layer.level, layer.slant);
        const float pixels = TILE_PIXELS;
        const Uniform uniforms[] = {{"dark", layer.palette.dark},   {"mid", layer.palette.mid},
                                    {"light", layer.palette.light}, {"pattern", pattern},
                                    {"terrain", terrain},           {"detail", detail},
                                    {"tilePixels", pixels}};
        device.Draw(*tile, {.shader = &LayerShader(layer.kind), .count = 3}, uniforms);
    }
    return tile;
}

const GpuShader& FloorBaker::LayerShader(const std::string& kind) {
    // A new kind starts as a null entry and is filled below; if that throws, the next call tries
    // again.
    std::unique_ptr<GpuShader>& shader = shaders[kind];
    if (!shader) {
        const std::string painters =
            ReadShader("common") + ReadShader("land") + ReadShader("built") + ReadShader("things");
        // The kind is pasted in as the value of LAYER, and the painters are left out where VERTEX
        // is defined.
        shader = device.CreateShader("floor layer " + kind, "#define LAYER " + kind + "\n#ifndef VERTEX\n" + painters +
                                                                "#endif\n" + ReadShader("layer"));
    }
    return *shader;
}
