/*
 * Adds up the distance the hero covers from frame to frame and turns the sum into a sine offset
 * from the mount's resting place. Start records the resting place and the height above the target,
 * on which each later frame builds.
 */
#include "game/run/hero/gun_movement.h"

#include "engine/assets/fields.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/hero/player_controller.h"

REGISTER_COMPONENT(GunMovement);

namespace {

constexpr float SWAY = 0.06f; // units to either side
constexpr float STRIDE = 5;   // units walked in one sway

} // namespace

void GunMovement::Describe(Fields& fields) {
    fields.Bind("target", target);
}

void GunMovement::Start() {
    startLocalPos = Object().LocalPosition();
    yOffset = Object().Position().y - target->Position().y;
    EventManager::AddListener<Events::GameState::GameInit>(this, &GunMovement::OnGameInit);
}

void GunMovement::OnGameInit() {
    movementDelta = 0;
    // Taken afresh, so that the jump from the last run's place does not count as walking.
    playerSavedPos = PlayerController::Instance().Position();
}

void GunMovement::Update() {
    const Vec3 position = PlayerController::Instance().Position();
    movementDelta += glm::distance(std::exchange(playerSavedPos, position), position);
    // After 1.25 units the sine is at its peak and the sway is 0.06; after 2.5 it is back at 0.
    const float sway = std::sin(movementDelta / STRIDE * 2 * Math::PI) * SWAY;
    Object().SetLocalPosition(startLocalPos + Vec3(-sway, 0, sway));
    // Has to follow the local move, which would otherwise overwrite the height.
    Object().SetPosition(Math::Flat(Object().Position()) + Math::UP * (target->Position().y + yOffset));
}
