/*
 * Moves the ribbon along with the boss each frame while a routine sheds bubbles beside it. Both
 * depend on `parent`: SetValues sets it before it starts the routine, and once it is empty the
 * ribbon stays put and the shedding ends. The bubbles are remembered so that recycling the trail
 * can take them along.
 */
#include "game/enemies/bosses/seal/poison_trail.h"

#include "engine/assets/fields.h"
#include "engine/effects/ribbons/trail.h"
#include "framework/core/utils/v_random.h"
#include "game/enemies/bosses/seal/poison_bubble.h"
#include "game/run/effects/vfx_manager.h"

REGISTER_COMPONENT(PoisonTrail);

namespace {

constexpr float BUBBLE_DELAY = 1.5f; // seconds
constexpr float BUBBLE_WIDTH = 1.5f;

} // namespace

void PoisonTrail::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Bind("trail", trail);
}

void PoisonTrail::SetValues(EnemyType enemyType, SceneObject& boss, Vec3 position, Shape shape) {
    parent = ObjectUse(boss);
    trail->Object().SetPosition(position);
    trail->startWidth = shape.trailWidth;
    trail->time = shape.trailLifeTime;
    // Has to follow the move, or the ribbon would stretch from its last place to the new one.
    trail->Clear();
    StartRoutine(ShedBubbles(enemyType, shape));
}

void PoisonTrail::Update() {
    if (const SceneObject* boss = parent.Get()) trail->Object().SetPosition(boss->Position());
}

Routine PoisonTrail::ShedBubbles(EnemyType enemyType, Shape shape) {
    co_await Seconds(BUBBLE_DELAY);
    for (float side = 1; parent; side = -side) {
        const Vec3 middle = trail->Object().Position();
        const SceneObject& parentRotatingPart = parent.Get()->Child("Model");
        const Vec3 across = glm::cross(parentRotatingPart.Forward(), Math::UP);
        // `side` flips with each bubble, so they fall left and right in turn. A trail 5 wide puts
        // them up to (5 - 1.5) / 2 = 1.75 from the middle, which keeps them inside the ribbon.
        const Vec3 position = middle - across * side * VRandom::Range(0.0f, (shape.trailWidth - BUBBLE_WIDTH) / 2);
        SceneObject& bubble = VfxManager::Instance().AddPoisonBubble(enemyType, position, &Object());
        bubble.Get<PoisonBubble>().Init(middle, shape.trailLifeTime - BUBBLE_DELAY, VRandom::Range(0.4f, 0.7f));
        // Forgets the bubbles that have ended by themselves, so the list does not grow for as long
        // as the boss lives.
        std::erase_if(bubbles, std::logical_not{});
        bubbles.emplace_back(bubble);
        co_await Seconds(shape.bubblesInterval);
    }
}

void PoisonTrail::OnRecycle() {
    parent = {};
    for (const ObjectUse& bubble : bubbles) {
        if (bubble) VfxManager::Instance().Recycle(*bubble.Get());
    }
    bubbles.clear();
}
