#include "game/run/camera/camera_controller.h"

#include "engine/render/camera.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"

REGISTER_COMPONENT(CameraController);

void CameraController::OnCreate() {
    camera = Object().Get<Camera>();
    initialFarClipPlane = camera->farClip;
}

void CameraController::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &CameraController::OnGameInit);
    EventManager::AddListener<Events::GameState::UiInit>(this, [this] {
        camera->SetEnabled(false);
        ShowWorld(false);
    });
    EventManager::AddListener<Events::UI::WorldOccluded>(this, [this] { ShowWorld(false); });
    EventManager::AddListener<Events::UI::WorldNoLongerOccluded>(this, [this] { ShowWorld(true); });
}

void CameraController::OnGameInit() {
    camera->SetEnabled(true);
    ShowWorld(true);
    SetCameraTarget(PlayerController::Instance().Object().Child("CameraPosition"));
}

void CameraController::ShowWorld(bool shown) {
    camera->farClip = shown ? initialFarClipPlane : 1;
}

void CameraController::SetCameraTarget(SceneObject& anchor) {
    cameraPosition = anchor;
    startPosition = anchor.Position();
    Object().SetPosition(startPosition);
    Object().SetRotation(anchor.Rotation());
}

// It follows where the hero is drawn: his body only moves in physics steps, which would make the floor judder.
void CameraController::LateUpdate() {
    if (!cameraPosition) return;
    const Vec3 travel = cameraPosition->DrawPosition() - startPosition;
    Object().SetPosition(startPosition + LevelController::Instance().GetPositionInLimitedFloor(travel, true, false));
}
