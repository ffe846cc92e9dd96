/*
 * Moves, shows and marks four walls that OnCreate looks up by name, so it must have run before
 * SetWallPositions or ActiveWalls.
 */
#include "game/enemies/bosses/wall/boss_wall_setter.h"

#include "game/run/effects/vfx_manager.h"

REGISTER_COMPONENT(BossWallSetter);

void BossWallSetter::OnCreate() {
    rightWall = Object().Child("RightWall");
    leftWall = Object().Child("LeftWall");
    upWall = Object().Child("UpWall");
    downWall = Object().Child("DownWall");
}

// Opposite walls end up twice the given distance apart: a width of 10 puts them at x = -10 and 10
// from the centre.
void BossWallSetter::SetWallPositions(float width, float height, Vec3 centerPos) const {
    rightWall->SetPosition(centerPos + Math::RIGHT * width);
    leftWall->SetPosition(centerPos - Math::RIGHT * width);
    upWall->SetPosition(centerPos + Math::FORWARD * height);
    downWall->SetPosition(centerPos - Math::FORWARD * height);
}

void BossWallSetter::ActiveWalls(bool active) const {
    for (const auto& wall : {rightWall, leftWall, upWall, downWall}) {
        for (SceneObject* piece : wall->Children()) piece->SetActive(active);
    }
}

// Goes through the object's children, not the four references, so a further child would have its
// pieces marked too.
void BossWallSetter::SetWallAppearSign(float interval) const {
    for (const SceneObject* wall : Object().Children()) {
        for (const SceneObject* piece : wall->Children()) VfxManager::Instance().AddWallAppear(*piece, interval);
    }
}
