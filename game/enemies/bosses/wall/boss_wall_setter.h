// Arranges four walls that a scene provides as its children "RightWall", "LeftWall", "UpWall" and "DownWall".
#pragma once

#include "engine/scene/scene_object.h"

class BossWallSetter final : public Component {
public:
    // `width` and `height` are the distances from the centre.
    void SetWallPositions(float width, float height, Vec3 centerPos) const;
    // Shows or hides the pieces of all four.
    void ActiveWalls(bool active) const;
    // Marks the place of each piece on the ground.
    void SetWallAppearSign(float interval) const;

    void OnCreate() override;

private:
    Ref<SceneObject> rightWall;
    Ref<SceneObject> leftWall;
    Ref<SceneObject> upWall;
    Ref<SceneObject> downWall;
};
