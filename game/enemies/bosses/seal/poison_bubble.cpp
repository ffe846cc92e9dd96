/*
 * Plays a bubble's whole life as one tween sequence, which Init starts afresh for each use and
 * OnRecycle cuts off.
 */
#include "game/enemies/bosses/seal/poison_bubble.h"

#include "engine/effects/sprites/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "framework/core/logging/v_debug.h"

REGISTER_COMPONENT(PoisonBubble);

namespace {

constexpr float GROW_DELAY = 0.5f; // seconds
constexpr float GROW_TIME = 1.2f;  // seconds

} // namespace

void PoisonBubble::OnCreate() {
    bubbleSprite = Object().Get<Sprite>("Bubble");
}

void PoisonBubble::Init(Vec3 endPos, float lifeTime, float startScale) {
    // With a lifeTime of 3.6 this is 2.4, and 2.4 + 1.2 just passes the check. A shorter life is
    // logged but still played.
    const float fadeDelay = 2 * lifeTime / 3;
    if (lifeTime < fadeDelay + GROW_TIME) VDebug::LogError("Invalid interval");

    Object().SetLocalScale(startScale);
    // An earlier use may have faded the sprite out, so its alpha has to be restored.
    bubbleSprite->color.a = 1;
    const auto setAlpha = [this](float alpha) { bubbleSprite->color.a = alpha; };
    Tween::Sequence(*this)
        .At(GROW_DELAY, Tween::Scale(Object(), 2 * startScale, GROW_TIME))
        .At(fadeDelay / 2, Tween::Move(Object(), endPos, lifeTime))
        .At(fadeDelay, Tween::Scale(Object(), 0, lifeTime - GROW_TIME).Ease(Ease::IN_OUT_SINE))
        .At(fadeDelay, Tween::Value(*this, 1.0f, 0.0f, lifeTime, setAlpha));
}

void PoisonBubble::OnRecycle() {
    Tween::KillAll(*this);
}
