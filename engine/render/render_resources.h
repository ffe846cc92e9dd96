// What the views of every frame share: the device, the compiled shaders and the passes.
#pragma once

#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"

#include <map>
#include <string>
#include <typeindex>

class RenderResources final {
public:
    explicit RenderResources(GraphicsDevice& device) : device(device) {}

    const GpuShader& Shader(std::string_view name, std::string_view defines);
    int ShaderCount() const { return static_cast<int>(shaders.size()); }

    GraphicsDevice& device;
    std::map<std::type_index, std::unique_ptr<RenderPass>> passes;

private:
    std::map<std::string, std::unique_ptr<GpuShader>> shaders;
};
