/*
 * Places a pooled circle just above the ground and returns a handle through which the attack can
 * drag it along or end it early.
 */
#include "game/enemies/bosses/aiming_area.h"

#include "engine/effects/sprites/sprite.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"

namespace {

Vec3 AboveGround(Vec3 position) {
    constexpr float LIFT = 0.02f;
    return {position.x, LIFT, position.z};
}

} // namespace

AimingArea AimingArea::Show(Vec3 position, const Look& look) {
    SceneObject& effect = VfxManager::Instance().AddSealBossAimingArea(AboveGround(position), look.scale);
    effect.Get<ReusableVfx>().SetLifeSpanInRunTime(look.lifespan);
    Sprite& circle = effect.GetInChildren<Sprite>();
    // The size is divided by the effect's scale to cancel it: a radius of 3 at scale 2 gives a
    // size of 3, which shows 6 units wide.
    circle.size = Vec2(2 * look.radius / look.scale);
    circle.fillTime = look.fillTime;
    AimingArea area;
    area.marker = ObjectUse(effect);
    return area;
}

// Starts from where the mark is now, so repeated calls slow down: with a share of 0.5 toward 8 it
// goes 0, 4, 6, 7.
void AimingArea::Approach(Vec3 position, float share) const {
    if (SceneObject* effect = marker.Get())
        effect->SetPosition(Math::Lerp(effect->Position(), AboveGround(position), share));
}

void AimingArea::End() const {
    if (SceneObject* effect = marker.Get()) VfxManager::Instance().Recycle(*effect);
}
