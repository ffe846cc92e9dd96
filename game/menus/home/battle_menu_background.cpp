/*
 * Gives each star and dot an endless fade of random start, length and delay. OnShow first drops
 * the old fades, so showing the page twice does not double them; the tweens are kept because they
 * never end by themselves.
 */
#include "game/menus/home/battle_menu_background.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/utils/v_random.h"

REGISTER_COMPONENT(BattleMenuBackground);

void BattleMenuBackground::OnShow() {
    CleanUp();
    ApplyFade(Object().Child("Stars"));
    ApplyFade(Object().Child("Dots"));
}

void BattleMenuBackground::CleanUp() {
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
}

void BattleMenuBackground::ApplyFade(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        CanvasGroup& light = child->Get<CanvasGroup>();
        // The random alpha is the dim end of the fade, so a light starting at 0.3 swings between
        // 0.3 and 1.
        light.SetAlpha(VRandom::Range(FADE_ALPHA_MIN, FADE_ALPHA_MAX));
        const float duration = VRandom::Range(FADE_DURATION_MIN, FADE_DURATION_MAX);
        const float delay = VRandom::Range(0.f, FADE_DELAY_MAX);
        tweens.push_back(
            Tween::Fade(light, 1, duration).Ease(Ease::IN_OUT_SINE).Delay(delay).Yoyo().Forever().RealTime());
    }
}
