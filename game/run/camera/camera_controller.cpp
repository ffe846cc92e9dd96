/*
 * Places the camera once a frame from the anchor's travel since the run began, limited to the
 * floor, plus an eased shift for LowerHero. GameInit resets the shift, shows the world and takes
 * the hero's "CameraPosition" child as the anchor; UiInit switches the camera off.
 */
#include "game/run/camera/camera_controller.h"

#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float LOWERED_BY = 0.75f;   // of the half height of the view
constexpr float LOWERING_TIME = 0.3f; // real seconds

} // namespace

void CameraController::OnCreate() {
    camera = Object().Get<Camera>();
    // Remembered because ShowWorld overwrites the camera's own value.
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

void CameraController::LowerHero(bool lower) {
    lowered = lower;
}

void CameraController::OnGameInit() {
    lowered = false;
    lowering = 0;
    camera->SetEnabled(true);
    ShowWorld(true);
    SetCameraTarget(PlayerController::Instance().Object().Child("CameraPosition"));
}

void CameraController::ShowWorld(bool shown) {
    // Pulling the far plane in to 1 unit cuts off everything beyond it while the camera itself
    // stays enabled.
    camera->farClip = shown ? initialFarClipPlane : 1;
}

void CameraController::SetCameraTarget(SceneObject& anchor) {
    cameraPosition = anchor;
    // Travel is measured from here, so a new target also sets a new origin.
    startPosition = anchor.Position();
    Object().SetPosition(startPosition);
    Object().SetRotation(anchor.Rotation());
}

// It follows where the hero is drawn: his body only moves in physics steps, which would make the floor judder.
void CameraController::LateUpdate() {
    // There is no anchor until the first run has begun.
    if (!cameraPosition) return;
    const Vec3 travel = cameraPosition->DrawPosition() - startPosition;
    const float step = Time::UnscaledDelta() / LOWERING_TIME;
    // Moves at a constant rate either way, so a reversal halfway continues from where it is. A
    // frame of 0.06 s changes it by 0.2.
    lowering = Math::Clamp01(lowering + (lowered ? step : -step));
    // Smooths both ends: 0.25 becomes about 0.16, and 0.5 stays 0.5.
    const float eased = lowering * lowering * (3 - 2 * lowering);
    Object().SetPosition(startPosition + LevelController::Instance().GetPositionInLimitedFloor(travel, true, false) +
                         Object().Up() * (eased * LOWERED_BY * camera->orthographicSize));
}
