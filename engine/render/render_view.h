// One camera's picture, or the screen's, while it is being drawn: where it goes, how the world maps onto it, and the
// passes that draw it. All cameras are orthographic, so directions and sizes are the same all over a view.
#pragma once

#include "engine/core/math.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/render_pass.h"

#include <glm/mat4x4.hpp>

#include <initializer_list>
#include <typeindex>

class Camera;
class RenderResources;

class RenderView final {
public:
    // Without a camera it is the screen's view, whose units are pixels from the bottom left.
    RenderView(RenderResources& resources, GpuTarget& target, const Camera* camera);

    GraphicsDevice& device;
    GpuTarget& target;
    const Camera* const camera;
    glm::mat4 viewProjection{1}; // world to clip space
    Vec3 position{0, 0, 0};      // of the camera
    Vec3 right{1, 0, 0};         // world directions of the picture's axes
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 halfSize{0, 0};     // world units from the centre to the edges
    float pixelsPerUnit = 1; // of the target
    float nearClip = -1;     // distances in front of the camera
    float farClip = 1;

    // Whether any of a sphere falls inside the picture.
    bool Sees(Vec3 centre, float radius) const;

    // The pass of that class, which will then be drawn for this view.
    template <class T>
    T& Pass() {
        const PassFactory make = [](GraphicsDevice& gpu) -> std::unique_ptr<RenderPass> {
            return std::make_unique<T>(gpu);
        };
        return static_cast<T&>(UsePass(typeid(T), make));
    }

    // data/shaders/NAME.glsl, compiled once for each set of defines ("HULL DISSOLVE").
    const GpuShader& Shader(std::string_view name, std::string_view defines = {});
    // Draws into the target. The shader is also given `mat4 viewProjection`, `vec3 viewRight`, `vec3 viewUp` and
    // `vec3 viewForward`.
    void Draw(const DrawCall& call, std::initializer_list<Uniform> uniforms = {});

    // One triangle over the whole target, whose corners the shader makes from gl_VertexID.
    void Cover(const GpuShader& shader, const GpuTexture& texture, Blend blend, std::span<const Uniform> uniforms);

    bool IsEmpty() const { return passes.empty(); }
    // Runs the passes through every stage and clears them. The renderer calls this.
    void DrawStages();

private:
    using PassFactory = std::unique_ptr<RenderPass> (*)(GraphicsDevice&);
    RenderPass& UsePass(std::type_index type, PassFactory make);

    RenderResources& resources;
    std::vector<std::pair<std::type_index, RenderPass*>> passes;
};
