/*
 * Runs fades on a CanvasGroup's alpha in real time, killing the group's earlier tweens first so
 * that two never fight over it.
 */
#include "game/menus/effects/pulse.h"

#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"

namespace {

constexpr float TROUGH = 0.3f; // a share of the peak

Tween Swing(CanvasGroup& group, float from, float to) {
    Tween::KillAll(group);
    group.SetAlpha(from);
    return Tween::Fade(group, to, Pulse::OSCILLATE_DURATION).Ease(Ease::IN_OUT_SINE).RealTime();
}

} // namespace

void Pulse::Between(CanvasGroup& group, float from, float to) {
    Swing(group, from, to).Yoyo().Forever();
}

void Pulse::FadeIn(CanvasGroup& group, float peak) {
    // The swing begins at the peak, where the fade ended, so alpha does not jump: peak 0.5 swings
    // down to 0.15.
    Swing(group, 0, peak).OnComplete([&group, peak] { Between(group, peak, peak * TROUGH); });
}

void Pulse::FadeOut(CanvasGroup& group, float realSeconds) {
    Tween::KillAll(group);
    Tween::Fade(group, 0, realSeconds).Linear().RealTime();
}
