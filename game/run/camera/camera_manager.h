// Places and zooms the run's camera, and knows which rectangle of the ground is on screen. Each kind of user measures
// against that rectangle with a margin of its own.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/camera_types.h"
#include "game/data/run/environment_type.h"
#include "game/run/environment/side_beyond.h"

#include <array>

class Camera;

class CameraManager final : public Component, public Singleton<CameraManager> {
public:
    using ScreenSizeType = ::ScreenSizeType;
    using OutSide = ::OutSide;
    enum class Coordinate { UP_RIGHT = 0, DOWN_LEFT = 1 };

    // The angles of the screen's edges, by OutSide, for whatever bounces off them.
    static constexpr std::array<int, 4> WallAngles() { return {180, -90, 0, 90}; }

    // The hero must be at the origin.
    void OnGamePreInit();
    // Until a gradual zoom has ended, the rectangles keep their old size.
    void SetCameraZoom(float coefficient, bool immediate);

    // Half extents, in x and z, of the visible ground.
    Vec3 ScreenSize() const { return screenSize; }
    // The same at the widest zoom.
    Vec3 GetMAxScreenSize() const;
    Vec3 GetCoordinates(ScreenSizeType type, Coordinate coordinate, Vec3 offset = Vec3(0)) const;
    // A point on the edge is inside.
    OutSide GetOutSideState(ScreenSizeType type, Vec3 position) const;
    bool IsVisibleInScreen(ScreenSizeType type, Vec3 position) const {
        return GetOutSideState(type, position) == OutSide::NOT_OUT;
    }

    // The rectangle as it is now, for a walk that asks about many points while nothing moves.
    struct Area {
        Vec3 downLeft;
        Vec3 upRight;
        bool Contains(Vec3 position) const { return SideBeyond(position, downLeft, upRight) == OutSide::NOT_OUT; }
    };
    Area VisibleArea(ScreenSizeType type) const;
    // Radii do not grow with the zoom.
    float GetRadiusInZoomOut(float radius) const { return radius; }

private:
    void ResetCamera();
    void SetScreenSize();
    // Half extents of the ground that is seen between these shares of the screen from its edges.
    Vec3 GetSceneSize(float horizontalP, float verticalP) const;

    Ref<SceneObject> player;
    Ref<Camera> camera;
    Vec3 screenSize{0};
    float cameraOffsetZ = 0; // from the centre of the view to the camera
    Tween zoom;
};
