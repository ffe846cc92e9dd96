/*
 * Places a puddle effect and gives it two tweens, one to spread at once and one to dry up later.
 */
#include "game/enemies/shots/poison.h"

#include "engine/tweens/tween.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"

namespace {

constexpr float SPREAD_DURATION = 0.2f; // seconds; drying takes as long
constexpr float DRYING_LEAD = 0.4f;     // seconds before the end of the lifespan

} // namespace

void GeneratePoison(Vec3 position, PoisonType type, float scale) {
    SceneObject& puddle = VfxManager::Instance().AddPoison(position, type);
    // A reused puddle may still carry tweens from its last use.
    Tween::KillAll(puddle);
    puddle.SetLocalScale(0);
    Tween::Scale(puddle, scale, SPREAD_DURATION);
    // With a lifespan of 3 seconds it starts to dry at 2.6 and is gone at 2.8.
    Tween::Scale(puddle, 0.0f, SPREAD_DURATION)
        .Ease(Ease::IN_QUAD)
        .Delay(puddle.Get<ReusableVfx>().GetLifeSpan() - DRYING_LEAD);
}
