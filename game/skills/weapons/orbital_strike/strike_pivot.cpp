/*
 * Returns a pivot to the pool once it has no children, and on recycling stops all movement before
 * it lets the children go.
 */
#include "game/skills/weapons/orbital_strike/strike_pivot.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(StrikePivot);

void StrikePivot::Update() {
    if (Object().ChildCount() == 0) LevelPool::Instance().Recycle(Object());
}

void StrikePivot::OnRecycle() {
    Tween::KillAll(Object());
    // The children's tweens aim at places local to this pivot, so they must end while the children
    // can still be listed here.
    for (const SceneObject* child : Object().Children()) Tween::KillAll(*child);
    LevelController::RecycleAllChildren(Object());
}
