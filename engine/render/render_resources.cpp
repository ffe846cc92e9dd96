/*
 * Compiles each shader variant at its first request and keeps it, so that later requests cost one
 * map lookup.
 */
#include "engine/render/render_resources.h"

#include "engine/assets/data_files.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

const GpuShader& RenderResources::Shader(std::string_view name, std::string_view defines) {
    // The defines are part of the key as written, so another order of the same ones compiles
    // again.
    std::unique_ptr<GpuShader>& shader = shaders[fmt::format("{} {}", name, defines)];
    if (!shader) {
        const std::string path = fmt::format("shaders/{}.glsl", name);
        std::string source;
        for (const std::string_view define : Strings::Words(defines)) source += fmt::format("#define {}\n", define);
        shader = device.CreateShader(path, source + "#line 1\n" + DataFiles::Read(path));
    }
    return *shader;
}
