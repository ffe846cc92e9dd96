/*
 * Stands for one trial and keeps a copy of its data from Init, which OnPressed later acts on: by
 * the play state, it opens the trial's details, claims its reward or does nothing.
 */
#include "game/menus/trials/trial_button.h"

#include "engine/assets/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/trials/trial_info_menu.h"

REGISTER_COMPONENT(TrialButton);

void TrialButton::Describe(Fields& fields) {
    ReusableObject::Describe(fields);
    fields.Required("difficultyColors", difficultyColors);
    fields.Action("OnPressed", this, &TrialButton::OnPressed);
}

void TrialButton::Init(const TrialUiData& data) {
    trialData = data;
    Object().Get<Image>("Icon").SetIcon(data.icon);
    Text& difficulty = Object().Get<Text>("Difficulty");
    difficulty.SetText(data.DifficultyTitle());
    // Difficulties count from 1, so 3 takes the colour at index 2; at() throws for one outside 1
    // to 3.
    difficulty.SetColor(difficultyColors.at(static_cast<int>(data.Difficulty()) - 1));
    // A trial in the UNLOCK state shows none of these three marks.
    Object().Child("Completed").SetActive(data.playState == TrialPlayState::COMPLETE);
    Object().Child("Claimed").SetActive(data.playState == TrialPlayState::CLAIMED);
    Object().Child("Lock").SetActive(data.playState == TrialPlayState::LOCK);
}

void TrialButton::OnPressed() {
    switch (trialData.playState) {
    case TrialPlayState::LOCK: break;
    case TrialPlayState::UNLOCK:
    case TrialPlayState::CLAIMED: UiManager::Instance().Show<TrialInfoMenu>(false, true, 1, trialData); break;
    // Calls a copy, because a claim may lead to Init on this button and replace the stored
    // function while it runs.
    case TrialPlayState::COMPLETE: return std::function(trialData.claimPressed)();
    default: VDebug::LogError("A trial has no such state."); // a value outside the enum, as a cast could make
    }
}
