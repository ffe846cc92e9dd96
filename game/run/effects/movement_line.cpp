/*
 * Init ties the arrow to a boss, sets its lifespan and starts the tweens that stretch the shaft
 * and push the head out. Update then carries the whole arrow along with the boss and turns it to
 * the hero.
 */
#include "game/run/effects/movement_line.h"

#include "engine/assets/fields.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/hero/player_controller.h"

REGISTER_COMPONENT(MovementLine);

namespace {

constexpr float GROW_DURATION = 0.5f; // seconds
constexpr float HEAD_OFFSET = 0.44f;  // units

} // namespace

void MovementLine::Describe(Fields& fields) {
    fields.Bind("line", line);
    fields.Bind("rectangle", rectangle);
}

void MovementLine::Init(SceneObject& boss, float lifeTime, float distance) {
    parent = boss;
    Object().Get<ReusableVfx>().SetLifeSpanInRunTime(lifeTime);
    // Turns the arrow now, so that it does not show the direction of an earlier use until the next
    // Update.
    Update();
    SetAim(distance);
}

void MovementLine::SetAim(float lenght) {
    Tween::KillAll(*line);
    line->SetLocalScale({1, 1, 0});
    line->SetLocalPosition(Vec3(0));
    // For a length of 10 the shaft's z scale grows to 9.56 and its z position to 4.56, while the
    // head moves from 0.44 to 10.44.
    Tween::Scale(*line, Axis::Z, lenght - HEAD_OFFSET, GROW_DURATION);
    Tween::MoveLocal(*line, Axis::Z, lenght * 0.5f - HEAD_OFFSET, GROW_DURATION);

    Tween::KillAll(*rectangle);
    rectangle->SetLocalPosition({0, 0, HEAD_OFFSET});
    Tween::MoveLocal(*rectangle, Axis::Z, lenght + HEAD_OFFSET, GROW_DURATION);
}

void MovementLine::Update() {
    if (!parent) return;
    Object().SetPosition(parent->Position());
    Object().SetForward(Math::Flat(PlayerController::Instance().Object().Position() - Object().Position()));
}
