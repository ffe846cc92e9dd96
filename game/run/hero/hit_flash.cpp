/*
 * Remembers the colour of each model once, at creation, and blends from that towards red. Since
 * the blend never starts from the current colour, repeated flashes cannot drift away from the
 * original.
 */
#include "game/run/hero/hit_flash.h"

#include "engine/render/models/model_renderer.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(HitFlash);

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr float HIT_RED_INTENSITY = 0.5f;
constexpr float HIT_EFFECT_FADE_IN_DURATION = 0.02f; // seconds, and as long to fade out
constexpr float HIT_EFFECT_STAY_DURATION = 0.05f;
constexpr float HIT_EFFECT_FADE_OUT_DURATION = 0.1f; // from the start of the fade until the next flash may come

} // namespace

void HitFlash::OnCreate() {
    for (ModelRenderer* renderer : Object().FindAllInChildren<ModelRenderer>())
        initialMaterials.push_back({renderer, renderer->GetMaterial().color});
}

bool HitFlash::Play() {
    if (flash.IsActive()) return false;
    const auto fade = [this](float from, float to) {
        return Tween::Value(*this, from, to, HIT_EFFECT_FADE_IN_DURATION, [this](float progress) { Redden(progress); })
            .Linear();
    };
    // Takes 0.02 s in, 0.05 s at full, 0.02 s out and 0.08 s of rest. The rest belongs to the
    // sequence, so Play refuses a new flash for 0.17 s in all.
    flash = Tween::Sequence(*this)
                .Then(fade(0, 1))
                .Wait(HIT_EFFECT_STAY_DURATION)
                .Then(fade(1, 0))
                .Wait(HIT_EFFECT_FADE_OUT_DURATION - HIT_EFFECT_FADE_IN_DURATION);
    return true;
}

void HitFlash::Clear() {
    // The tween goes first, or its next step would redden the models again.
    flash.Kill();
    Redden(0);
}

void HitFlash::Redden(float progress) const {
    // At full progress the colour is halfway to red: white becomes (1, 0.5, 0.5).
    for (const auto& [renderer, initial] : initialMaterials)
        renderer->OwnMaterial()->color = Math::Lerp(initial, RED, HIT_RED_INTENSITY * progress);
}
