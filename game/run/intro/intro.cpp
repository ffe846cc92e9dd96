/*
 * Shows the opening scene: enabling the player starts ShowHint, which waits for the scene, fades
 * the background out and pulses the skip hint until shortly before the end. OnHide stops the
 * routine, the tweens and the player.
 */
#include "game/run/intro/intro.h"

#include "engine/assets/fields.h"
#include "engine/effects/cutscenes/scene_player.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"

REGISTER_COMPONENT(Intro);

namespace {

constexpr float REVEAL_DURATION = 0.25f; // seconds, like all below
constexpr float HINT_DELAY = 1.5f;
constexpr float HINT_PULSE_DURATION = 1.5f;
constexpr float HINT_END_MARGIN = 2; // before the end of the scene
constexpr float HINT_FADE_DURATION = 0.2f;
constexpr float HINT_ALPHA = 0.7f;

} // namespace

void Intro::Describe(Fields& fields) {
    fields.Bind("skip", skip);
    fields.Bind("background", background);
    fields.Bind("videoPlayer", videoPlayer);
}

bool Intro::IsStarted() const {
    return videoPlayer->IsPrepared();
}

bool Intro::IsDone() const {
    return !videoPlayer->IsPlaying();
}

void Intro::OnShow() {
    // Starting from the hidden state keeps a second show from running two hint routines or leaving
    // an old fade at work.
    OnHide();
    skip->SetAlpha(0);
    background->SetAlpha(1);
    videoPlayer->SetEnabled(true);
    StartRoutine(ShowHint());
}

void Intro::OnHide() {
    StopAllRoutines();
    Tween::KillAll(*skip);
    Tween::KillAll(*background);
    videoPlayer->SetEnabled(false);
}

Routine Intro::ShowHint() {
    while (!videoPlayer->IsPrepared()) co_await NextFrame();
    Tween::Fade(*background, 0, REVEAL_DURATION).Linear().RealTime();
    co_await RealSeconds(HINT_DELAY);

    const Tween pulse =
        Tween::Fade(*skip, HINT_ALPHA, HINT_PULSE_DURATION).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
    while (videoPlayer->GetTime() < videoPlayer->GetLength() - HINT_END_MARGIN) co_await NextFrame();
    // The endless pulse must stop before the fade, or both would set the hint's alpha. In a scene
    // of 20 seconds this comes at 18.
    pulse.Kill();
    Tween::Fade(*skip, 0, HINT_FADE_DURATION).Linear().RealTime();
}
