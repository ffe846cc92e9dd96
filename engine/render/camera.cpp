/*
 * Lists the enabled cameras and maps points between world and screen from the object's pose and
 * the orthographic size. OnEnable and OnDisable maintain the list that AllEnabled and Main walk.
 * Both mappings go through PixelSize and HalfSize, so a camera with a texture measures in that
 * texture's pixels.
 */
#include "engine/render/camera.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/platform/graphics_device.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

REGISTER_COMPONENT(Camera);

namespace {

// A texture shows one figure, large: drawing it finer than it is shown smooths its edges at little cost.
constexpr int TEXTURE_OVERSAMPLING = 2;

AppStatic<std::vector<Ref<Camera>>> enabledCameras;

} // namespace

// Defined here because the unique_ptr to GpuTarget needs the complete type, which the header only
// declares.
Camera::Camera() = default;
Camera::~Camera() = default;

std::vector<Camera*> Camera::AllEnabled() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& camera : *enabledCameras)
        if (camera) cameras.push_back(camera.Get());
    // Stable, so cameras of equal order stay in the order they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    return cameras;
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (const Ref<Camera>& camera : *enabledCameras)
        if (camera && camera->IsBase() && (!main || camera->order < main->order)) main = camera.Get();
    return main;
}

void Camera::Describe(Fields& fields) {
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("background", background);
    fields("layers", layers);
    fields("order", order);
    fields("overlay", overlay);
    fields("stack", stack);
    if (Vec2 size; fields("textureSize", size)) textureSize = size;
    fields.Check(orthographicSize > 0, "the orthographic size must be positive");
    fields.Check(farClip > nearClip, "the far clip must lie beyond the near clip");
}

void Camera::OnEnable() {
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, Ref(this));
}

Vec2 Camera::PixelSize() const {
    return HasTexture() ? textureSize : Engine::GetHost().GetScreen().size;
}

Vec2 Camera::HalfSize() const {
    const Vec2 pixels = PixelSize();
    // A 576 x 1280 screen at size 20 gives {9, 20}.
    return {orthographicSize * pixels.x / pixels.y, orthographicSize};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    // Scales -half..+half to 0..pixels: with a half width of 9 and 576 pixels, x = 0 lands on 288.
    return {(Vec2(seen) / HalfSize() + 1.f) / 2.f * PixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec2 seen = (Vec2(point) / PixelSize() * 2.f - 1.f) * HalfSize();
    return Object().Position() + Object().Rotation() * Vec3(seen, point.z);
}

std::optional<Vec3> Camera::ScreenToGround(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, 0}), direction = Object().Forward();
    if (std::abs(direction.y) < 1e-6f) return std::nullopt;
    // Solves origin.y + distance * direction.y = 0: height 10 and slope -0.5 give 20. A negative
    // result means the plane lies behind the origin.
    const float distance = -origin.y / direction.y;
    if (distance < 0) return std::nullopt;
    return Math::Flat(origin + direction * distance);
}

const GpuTexture* Camera::Texture() const {
    return target ? &target->Colors() : nullptr;
}

GpuTarget& Camera::TextureTarget(GraphicsDevice& device) {
    const Int2 size = textureSize * TEXTURE_OVERSAMPLING;
    // A change of size replaces the target and frees the old one, so a pointer from Texture() must
    // not be kept across this call.
    if (!target || Int2(target->Width(), target->Height()) != size)
        target = device.CreateTarget({.width = size.x, .height = size.y}, true);
    return *target;
}
