/*
 * Each show clears what an earlier warning left running, then starts the two pulses, a timed hide
 * and the alarm. The pulses repeat for ever, so StopEffects has to end them, both on hiding and
 * before a new warning.
 */
#include "game/run/screens/hud/warning_group.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/ui/ui_manager_base.h"
#include "game/data/utils/game_utils.h"
#include "game/run/flow/timescale_manager.h"

REGISTER_COMPONENT(WarningGroup);

namespace {

constexpr float VIGNETTE_ALPHA = 0.3f;
constexpr float VIGNETTE_PULSE = 0.3f; // seconds of game time, each way
constexpr float TEXT_SCALE = 1.1f;
constexpr float TEXT_PULSE = 0.15f; // the same
constexpr int ALARM_COUNT = 3;
constexpr float ALARM_INTERVAL = 1.07f; // real seconds

} // namespace

void WarningGroup::Describe(Fields& fields) {
    fields.Bind("text", warningText);
    fields.Bind("vignette", vignette);
    fields.Bind("content", content);
}

void WarningGroup::LateUpdate() {
    // Only the opacity changes, so the effects keep their targets and the banner comes back when
    // the pause ends.
    content->SetAlpha(TimescaleManager::Instance().IsPaused() ? 0 : 1);
}

void WarningGroup::OnShow(const WarningData& data) {
    StopEffects();
    // A pulse may have been stopped halfway, so scale and alpha return to their starting values
    // before the new tweens begin from them.
    warningText->Object().SetLocalScale(1);
    vignette->SetAlpha(0);
    Tween::Fade(*vignette, VIGNETTE_ALPHA, VIGNETTE_PULSE).Linear().Yoyo().Forever();
    Show(data.text, data.duration);
    StartRoutine(PlayAlarmSound());
}

void WarningGroup::Show(std::string text, float duration) {
    warningText->SetText(std::move(text));
    Tween::Scale(warningText->Object(), TEXT_SCALE, TEXT_PULSE).Ease(Ease::IN_OUT_SINE).Yoyo().Forever();
    // The timer can outlast the banner, so the callback checks its reference before using it.
    const auto hide = [self = Ref(this)] {
        if (self) self->Hide();
    };
    GameUtils::Invoke(hide, duration, false);
}

void WarningGroup::Hide() {
    StopEffects();
    UiManagerBase::Main().Hide(*this, true, true);
}

void WarningGroup::StopEffects() {
    StopAllRoutines();
    Tween::KillAll(warningText->Object());
    Tween::KillAll(*vignette);
}

Routine WarningGroup::PlayAlarmSound() {
    for (int beep = 0; beep < ALARM_COUNT; ++beep) {
        AudioManager::Sfx().Play("game", "alarm");
        // The beeps start at 0, 1.07 and 2.14 seconds.
        co_await RealSeconds(ALARM_INTERVAL);
    }
}
