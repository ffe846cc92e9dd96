/*
 * On each PreUpdate, works out the steering vector and the two positions of the stick. FollowPad
 * has the first say; if it returns false, FollowFinger keeps to the finger in pointerId or adopts
 * a new one, and hands the later frames of that touch to DragTo. The results lie in members that
 * the static getters read, so they hold until the next PreUpdate.
 */
#include "framework/core/input/v_joystick.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(VJoystick);

namespace {

constexpr Vec2 REST_POSITION{0.5f, 0.2f}; // shares of the screen

Vec2 ScreenSize() {
    return Engine::GetHost().GetScreen().size;
}

// The first finger that is down and, if an id is given, has it.
const Touch* FindFinger(std::optional<int> id = {}) {
    for (const Touch& touch : Input::GetTouches()) {
        // Without an id the touch is compared with itself, which matches.
        if (!touch.IsOver() && touch.id == id.value_or(touch.id)) return &touch;
    }
    return nullptr;
}

} // namespace

void VJoystick::Start() {
    config = App::GetJoystickConfig();
    EventManager::AddListener<Events::Core::PreUpdate>(this, &VJoystick::OnPreUpdate);
}

void VJoystick::OnPreUpdate() {
    if (!config.enabled) return;
    // On a screen twice the reference height, a configured radius of 100 becomes 200 pixels.
    const float radius = config.radius * ScreenSize().y / Canvas::REFERENCE_HEIGHT;
    if (!FollowPad(radius)) FollowFinger(radius);
}

bool VJoystick::FollowPad(float radius) {
    Vec2 stick = Engine::Input().StickPosition(Stick::LEFT);
    if (stick == Vec2(0)) stick = Engine::Input().StickPosition(Stick::RIGHT);
    // When the stick is let go, the previous value is still not zero, so that frame writes a zero
    // movement before the fingers get their turn.
    if (stick == Vec2(0) && previousGamepadStickValue == Vec2(0)) return false;

    previousGamepadStickValue = Math::Normalized(stick);
    pointerMovement = pointerMovementNormalized = stick;
    mouseDrag = stick != Vec2(0);
    mouseDown |= mouseDrag;
    MoveToRest();
    pointerEndPosition += radius * stick;
    return true;
}

void VJoystick::FollowFinger(float radius) {
    mousePressed = false;
    const Touch* finger = pointerId ? FindFinger(pointerId) : nullptr;
    if (!finger) {
        mouseDown = false;
        StopSteering();
        finger = FindFinger();
        pointerId = finger ? std::optional(finger->id) : std::nullopt;
    }
    if (!finger) return MoveToRest();

    pointerEndPosition = finger->position;
    if (mouseDown) return DragTo(finger->position, radius);
    pointerStartPosition = finger->position;
    mouseDown = mousePressed = true;
}

void VJoystick::DragTo(Vec2 finger, float radius) {
    const float distance = glm::distance(pointerStartPosition, finger);
    if (distance < radius * config.deadZone) return StopSteering();

    const Vec2 direction = Math::Normalized(finger - pointerStartPosition);
    // Past the radius, either the start is pulled along to stay one radius behind the finger, or
    // the end is held on the circle.
    if (distance > radius) {
        if (config.dynamic)
            pointerStartPosition = finger - radius * direction;
        else
            pointerEndPosition = pointerStartPosition + radius * direction;
    }
    mouseDrag = true;
    pointerMovementNormalized = direction;
    // With a radius of 200 pixels, a distance of 50 gives a length of 0.25 and 300 gives 1.
    pointerMovement = direction * std::min(radius, distance) / radius;
}

void VJoystick::StopSteering() {
    mouseDrag = false;
    pointerMovement = pointerMovementNormalized = Vec2(0);
}

void VJoystick::MoveToRest() {
    pointerStartPosition = pointerEndPosition = ScreenSize() * REST_POSITION;
}
