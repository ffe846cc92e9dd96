/*
 * Works out one view's axes and projection, then gathers and runs the passes that draw it. UsePass
 * adds a pass to this view's list at its first request; DrawStages sorts the list, runs it stage
 * by stage and empties it. The pass objects belong to RenderResources and outlive the view, so
 * what they collected must be cleared before another view uses them.
 */
#include "engine/render/render_view.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_resources.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

RenderView::RenderView(RenderResources& resources, GpuTarget& target, const Camera* camera)
    : device(resources.device), target(target), camera(camera), resources(resources) {
    if (camera) {
        const SceneObject& object = camera->Object();
        position = object.DrawPosition();
        right = object.Right();
        up = object.Up();
        forward = object.Forward();
        halfSize = camera->HalfSize();
        nearClip = camera->nearClip;
        farClip = camera->farClip;
    } else {
        // With the position at half the size, the point (0, 0) lands at clip (-1, -1), and
        // pixelsPerUnit comes to 1.
        halfSize = Vec2(target.Width(), target.Height()) / 2.f;
        position = Vec3(halfSize, 0);
    }
    pixelsPerUnit = static_cast<float>(target.Height()) / (2 * halfSize.y);

    // Clip depth runs from -1 at nearClip to 1 at farClip: for 0 and 10 the centre lies 5 ahead
    // and the scale is 0.2, so a point 10 ahead gets (10 - 5) * 0.2 = 1.
    const Vec3 centre = position + forward * ((nearClip + farClip) / 2);
    const glm::mat3 toClip =
        glm::transpose(glm::mat3(right / halfSize.x, up / halfSize.y, forward * (2 / (farClip - nearClip))));
    viewProjection = toClip;
    viewProjection[3] = Vec4(toClip * -centre, 1);
}

// Each axis is tested by itself, so a sphere just off a corner of the picture may still pass.
bool RenderView::Sees(Vec3 centre, float radius) const {
    const Vec3 offset = centre - position;
    const float distance = glm::dot(offset, forward);
    return std::abs(glm::dot(offset, right)) <= halfSize.x + radius &&
           std::abs(glm::dot(offset, up)) <= halfSize.y + radius && distance >= nearClip - radius &&
           distance <= farClip + radius;
}

const GpuShader& RenderView::Shader(std::string_view name, std::string_view defines) {
    return resources.Shader(name, defines);
}

void RenderView::Draw(const DrawCall& call, std::initializer_list<Uniform> uniforms) {
    std::vector<Uniform> all{
        {"viewProjection", viewProjection}, {"viewRight", right}, {"viewUp", up}, {"viewForward", forward}};
    all.insert(all.end(), uniforms);
    device.Draw(target, call, all);
}

void RenderView::Cover(const GpuShader& shader, const GpuTexture& texture, Blend blend,
                       std::span<const Uniform> uniforms) {
    device.Draw(target, {.shader = &shader, .count = 3, .textures = {&texture}, .blend = blend}, uniforms);
}

void RenderView::DrawStages() {
    // The name breaks ties, so that the picture does not depend on which object happened to come first.
    std::ranges::sort(passes, {}, [](const auto& pass) {
        return std::pair(pass.second->Order(), std::string_view(pass.first.name()));
    });
    // The inner loop counts by index because a pass may ask for another while it draws, and
    // UsePass then appends to this list, which would invalidate iterators. The newcomer runs last,
    // from the current stage on.
    for (int stage = 0; stage <= static_cast<int>(RenderStage::CANVAS); ++stage)
        for (std::size_t index = 0; index < passes.size(); ++index)
            Log::Guard([&] { passes[index].second->Draw(static_cast<RenderStage>(stage), *this); });
    for (const auto& pass : passes) pass.second->Clear();
    passes.clear();
}

RenderPass& RenderView::UsePass(std::type_index type, PassFactory make) {
    // Every drawable asks for its passes, and telling types apart by their names takes a comparison of the letters:
    // the same name at the same address comes first.
    for (const auto& [usedType, pass] : passes)
        if (usedType.name() == type.name()) return *pass;
    for (const auto& [usedType, pass] : passes)
        if (usedType == type) return *pass;
    std::unique_ptr<RenderPass>& pass = resources.passes[type];
    if (!pass) pass = make(device);
    passes.emplace_back(type, pass.get());
    return *pass;
}
