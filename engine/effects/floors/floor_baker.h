// Paints floor materials into textures on the GPU, and keeps those that were used last.
#pragma once

#include "engine/platform/graphics_device.h"

#include <map>
#include <string>

struct FloorMaterial;

class FloorBaker final {
public:
    explicit FloorBaker(GraphicsDevice& device) : device(device) {}

    // It lasts until the next call.
    const GpuTexture& GetTexture(const FloorMaterial& material);

private:
    struct Baked {
        const FloorMaterial* material;
        std::unique_ptr<GpuTarget> tile;
    };

    std::unique_ptr<GpuTarget> Bake(const FloorMaterial& material);
    const GpuShader& LayerShader(const std::string& kind);

    GraphicsDevice& device;
    std::vector<Baked> kept; // the latest used last
    std::map<std::string, std::unique_ptr<GpuShader>> shaders;
};
