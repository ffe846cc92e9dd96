/*
 * Places an arrow on the canvas where a chest on the ground would appear, held inside the camera's
 * bounds. Init binds the chest and the hero and jumps straight there; from then on Update glides
 * after the chest and hands the object back to the pool once the chest is gone. Recycling empties
 * player, which keeps Update idle until the next Init.
 */
#include "game/run/pickups/indicator.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/run/camera/camera_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(Indicator);

namespace {

constexpr float LERP_STEP = 0.4f;
constexpr float VISIBLE_DISTANCE = 0.3f; // how far beyond the edge the chest must be, in the canvas's world units

Vec2 WorldToUISpace(Vec3 position) {
    return Canvas::ScreenToWorld(CameraController::Instance().GetCamera().WorldToScreenPoint(position));
}

Vec2 Corner(CameraManager::Coordinate corner) {
    return WorldToUISpace(CameraManager::Instance().GetCoordinates(ScreenSizeType::INDICATOR, corner));
}

// A chest that is in view needs no arrow.
bool IsVisible(Vec2 chest, Vec2 held) {
    // Within bounds the clamp changes nothing, so the distance is 0 and the arrow hides. A chest
    // held 1 unit short of its place gives 1 > 0.3, and the arrow shows.
    return glm::distance(chest, held) > VISIBLE_DISTANCE;
}

} // namespace

void Indicator::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("visiblePart", visiblePart);
    fields.Bind("upright", icon);
    fields("topMargin", topMargin);
}

void Indicator::Init(SceneObject& chest, SceneObject& hero) {
    target = ObjectUse(chest);
    player = hero;
    SetPosition(1);
    SetRotation();
}

void Indicator::Update() {
    if (!player) return;
    // Must come before the two calls below, which use the target without checking it.
    if (!target) return LevelPool::Instance().Recycle(Object());
    SetPosition(LERP_STEP);
    SetRotation();
}

Vec2 Indicator::SetPositionLimitations(Vec2 position) const {
    using enum CameraManager::Coordinate;
    return glm::clamp(position, Corner(DOWN_LEFT), Corner(UP_RIGHT) - Vec2(0, topMargin * Canvas::WORLD_PER_UNIT));
}

void Indicator::SetPosition(float lerpStep) {
    const Vec2 chest = WorldToUISpace(target.Get()->Position());
    const Vec2 held = SetPositionLimitations(chest);
    const Vec3 now = Object().Position();
    Object().SetPosition(Math::Lerp(now, Vec3(held, now.z), lerpStep));
    // Only this part is switched off. The object itself keeps following, so the arrow is in place
    // when it shows again.
    visiblePart->SetActive(IsVisible(chest, held));
}

void Indicator::SetRotation() {
    const Vec3 way = target.Get()->Position() - player->Position();
    // The ground spans x and z while the canvas turns about z: a chest 5 units up the z axis from
    // the hero gives atan2(5, 0), or 90 degrees.
    Object().SetEulerAngles({0, 0, std::atan2(way.z, way.x) * Math::RAD_TO_DEG});
    // Comes after the arrow has turned, since that turn carries the icon with it.
    icon->SetRotation(Math::NO_ROTATION);
}
