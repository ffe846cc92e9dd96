/*
 * Poses the camera anchor above the hero, runs the zoom, and tells other code which part of the
 * ground is in view. The visible area is a cached half extent, screenSize, laid around the present
 * centre of the view and widened by a margin for each kind of user. OnGamePreInit must run first,
 * since it sets the player and camera that the other methods use.
 */
#include "game/run/camera/camera_manager.h"

#include "engine/render/camera.h"
#include "game/data/run/camera_config.h"
#include "game/run/camera/camera_controller.h"
#include "game/run/environment/side_beyond.h"
#include "game/run/hero/player_controller.h"

#include <stdexcept>

REGISTER_COMPONENT(CameraManager);

namespace {

constexpr float CAMERA_HEIGHT = 80;
constexpr float EDGE_INSET = 0.02f; // share of the screen, at each edge, that counts as outside

// Units by which each kind of user sees the screen's rectangle grown on every side
constexpr float REFLECTOR_WALL_OFFSET = -1;
constexpr float INDICATOR_OFFSET = 0;
constexpr float VISIABLE_ENEMY_OFFSET = 2;
constexpr float COLLECTIBLES_OFFSET = 0.2f;
constexpr float SPIKY_BALL_OFFSET = 1;
constexpr float PROJECTILES_OFFSET = 2;

float MarginOf(ScreenSizeType type) {
    using enum ScreenSizeType;
    switch (type) {
    case SCREEN: return 0;
    case VISIBLE_ENEMY: return VISIABLE_ENEMY_OFFSET;
    case REFLECTOR_WALL: return REFLECTOR_WALL_OFFSET;
    case INDICATOR: return INDICATOR_OFFSET;
    case COLLECTIBLE: return COLLECTIBLES_OFFSET;
    case SPIKY_BALL: return SPIKY_BALL_OFFSET;
    case PROJECTILES: return PROJECTILES_OFFSET;
    }
    // Reached only by a value that is none of the cases above.
    throw std::out_of_range("type: " + EnumName(type));
}

} // namespace

void CameraManager::OnGamePreInit() {
    player = PlayerController::Instance().Object();
    camera = CameraController::Instance().GetCamera();
    // A zoom left from the previous run would go on overwriting the size that ResetCamera sets.
    // The measuring comes last because it depends on both size and pose.
    zoom.Kill();
    ResetCamera();
    SetScreenSize();
}

void CameraManager::ResetCamera() {
    const CameraConfig& config = CameraConfig::Get();
    SceneObject& anchor = player->Child("CameraPosition");
    anchor.SetLocalEulerAngles({config.angle, 0, 0});
    // Steps back just far enough for the tilted camera to look at the hero: at 45 degrees it
    // stands 80 behind him, at 60 about 46, and at 90 straight above.
    anchor.SetLocalPosition({0, CAMERA_HEIGHT, -CAMERA_HEIGHT * std::tan((90 - config.angle) * Math::DEG_TO_RAD)});
    camera->orthographicSize = config.orthographicSize;
    // Only after the anchor has its pose, because the controller copies position and rotation at
    // once.
    CameraController::Instance().SetCameraTarget(anchor);
    cameraOffsetZ = anchor.Position().z;
}

void CameraManager::SetCameraZoom(float coefficient, bool immediate) {
    const CameraConfig& config = CameraConfig::Get();
    // Relative to the configured size, not the present one, so calls do not add up: with a size of
    // 10, asking for 1.2 twice still gives 12.
    const float size = config.orthographicSize * coefficient;
    zoom.Kill();
    // The visible area is measured again on completion, so until then the area queries use the
    // extent from before the zoom.
    zoom = Tween::Value(*this, camera->orthographicSize, size, config.zoomDuration,
                        [this](float value) { camera->orthographicSize = value; })
               .Ease(Ease::IN_OUT_QUAD)
               .OnComplete([this] { SetScreenSize(); });
    if (immediate) zoom.Complete();
}

void CameraManager::SetScreenSize() {
    screenSize = GetSceneSize(EDGE_INSET, EDGE_INSET);
}

// Measured from the centre of the view, which the hero leaves when the camera is held at an arena's edge.
Vec3 CameraManager::GetSceneSize(float horizontalP, float verticalP) const {
    const auto groundAt = [this](Vec2 share) {
        return camera->ScreenToGround(camera->PixelSize() * share).value_or(Vec3(0));
    };
    // Centre minus a point towards the lower left gives half the view, as positive extents. With
    // an inset of 0.02, a screen 1000 pixels wide is measured from pixel 20 to pixel 500. A point
    // that meets no ground counts as the origin.
    return Math::Flat(groundAt(Vec2(0.5f)) - groundAt({horizontalP, verticalP}));
}

Vec3 CameraManager::GetMAxScreenSize() const {
    return GetSceneSize(0, 0) * CameraConfig::Get().GetMaxZoomCoefficient();
}

Vec3 CameraManager::GetCoordinates(ScreenSizeType type, Coordinate coordinate, Vec3 offset) const {
    const Vec3 eye = camera->Object().Position();
    // The camera stands back along z from what it looks at, so that offset is taken off again; the
    // height is the hero's.
    const Vec3 centre{eye.x, player->Position().y, eye.z - cameraOffsetZ};
    // Margin and offset lengthen the reach, so they push both corners outwards rather than shift
    // the area. A reach of 10 becomes 12 for PROJECTILES and 9 for REFLECTOR_WALL.
    const Vec3 reach = screenSize + Math::Flat(Vec3(MarginOf(type))) + offset;
    return coordinate == Coordinate::UP_RIGHT ? centre + reach : centre - reach;
}

OutSide CameraManager::GetOutSideState(ScreenSizeType type, Vec3 position) const {
    const Area area = VisibleArea(type);
    return SideBeyond(position, area.downLeft, area.upRight);
}

CameraManager::Area CameraManager::VisibleArea(ScreenSizeType type) const {
    return {.downLeft = GetCoordinates(type, Coordinate::DOWN_LEFT),
            .upRight = GetCoordinates(type, Coordinate::UP_RIGHT)};
}
