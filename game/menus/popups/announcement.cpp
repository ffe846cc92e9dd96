/*
 * Keeps the flags that decide what a press means: during the performance it sets animationSkipped,
 * which cuts short each Pause, and afterwards it calls Close. Begin resets the flags and replaces
 * the running routine. The performance has to clear isPlayingAnimation itself when it ends, or
 * presses would go on counting as skips.
 */
#include "game/menus/popups/announcement.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/ui.h"

void Announcement::Describe(Fields& fields) {
    fields.Bind("continueText", continueText);
    fields.Action("OnClosePressed", this, &Announcement::OnClosePressed);
}

void Announcement::OnClosePressed() {
    if (closed) return;
    AudioManager::Sfx().Play("click");
    if (isPlayingAnimation)
        animationSkipped = true;
    else
        Close();
}

void Announcement::Begin(Routine performance) {
    isPlayingAnimation = true;
    animationSkipped = false;
    closed = false;
    Ui::MakeInvisible(*continueText);
    AudioManager::Sfx().Play("game", "whoosh");
    StopAllRoutines();
    StartRoutine(std::move(performance));
}

Routine Announcement::Pause(float seconds) {
    // Once a skip is set, the loop is not entered at all, so the pauses that follow take no time
    // either.
    for (float waited = 0; waited < seconds && !animationSkipped && !closed; waited += Time::UnscaledDelta())
        co_await NextFrame();
}

void Announcement::ShowPrompt() {
    Ui::FadeIn(*continueText);
}
