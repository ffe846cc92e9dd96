/*
 * OnShow writes the texts at once, then starts a routine that plays the sound, stamps a new record
 * if there is one and reveals the rewards. Conclude has to come before StartRoutine, because it
 * stops the menu's routines and would end the reveal.
 */
#include "game/run/screens/results/defeat_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "game/data/utils/game_utils.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(DefeatMenu);

namespace {

constexpr float RECORD_STAMP_SCALE = 1.5f;
// Real seconds
constexpr float RECORD_STAMP_DURATION = 0.3f;
constexpr float RECORD_REST = 0.6f;

} // namespace

void DefeatMenu::Describe(Fields& fields) {
    ResultMenu::Describe(fields);
    fields.Bind("newRecordText", newRecordText);
    fields.Bind("timeText", timeText);
    fields.Bind("bestTimeRow", bestTimeRow);
    fields.Bind("bestTime", bestTime);
}

void DefeatMenu::OnShow() {
    const GameDefeatUiData data = GameManager::Instance().GetGameDefeatUiData();
    Conclude(data.levelTitle, data.killCount);
    timeText->SetText(GameUtils::GetTimeString(data.survivedSeconds));
    bestTimeRow->SetActive(data.hasBestTime);
    bestTime->SetText(GameUtils::GetTimeString(data.recordSurvivedSeconds));
    newRecordText->SetActive(data.isRecord);
    // Although active, the text stays unseen at scale 0 until Reveal stamps it.
    newRecordText->SetLocalScale(0);
    StartRoutine(Reveal(data));
}

// The data is taken by value, since the routine goes on after OnShow and its local have gone.
Routine DefeatMenu::Reveal(GameDefeatUiData data) {
    AudioManager::Sfx().Play("game", "defeat");
    co_await RealSeconds(REVEAL_DELAY);
    if (data.isRecord) {
        newRecordText->SetLocalScale(RECORD_STAMP_SCALE);
        // Runs in real time because Conclude has paused the game. It ends after 0.3 of the 0.6
        // seconds waited below, so the record rests for 0.3 before the rewards.
        Tween::Scale(*newRecordText, 1, RECORD_STAMP_DURATION).Ease(Ease::IN_QUAD).RealTime();
        AudioManager::Sfx().Play("game", "sparkle");
        co_await RealSeconds(RECORD_REST);
    }
    co_await RevealRewards(data.rewards);
}
