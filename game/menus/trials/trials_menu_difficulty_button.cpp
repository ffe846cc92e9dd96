/*
 * Shows one difficulty by activating the child that matches its state, and answers a press
 * according to the same state. Init keeps a copy of the trial's data, and GetState derives the
 * state from that copy both for drawing and for a later press, so the two agree until the next
 * Init.
 */
#include "game/menus/trials/trials_menu_difficulty_button.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/menus/effects/pulse.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/trials/trial_info_menu.h"

REGISTER_COMPONENT(TrialsMenuDifficultyButton);

namespace {

// Indexed by the value of State, so the order must follow that enum: CLAIMABLE is 1 and picks
// "Claimable".
constexpr const char* FACES[] = {"Finished", "Claimable", "Unlocked", "Locked"}; // by state

std::string MenuText(const char* key, const char* fallback) {
    return LocalizationUtils::GetLocalizedString("MainMenu", key, fallback);
}

std::string NameOf(int difficulty) {
    if (difficulty == 0) return MenuText("challenges.hard", "Hard");
    return difficulty == 1 ? MenuText("challenges.harder", "Harder") : MenuText("challenges.hell", "HELL!");
}

// Null hides them all.
void ShowOnly(const SceneObject& parent, const SceneObject* shown) {
    for (SceneObject* child : parent.Children()) child->SetActive(child == shown);
}

} // namespace

void TrialsMenuDifficultyButton::Describe(Fields& fields) {
    fields.Action("OnPressed", this, &TrialsMenuDifficultyButton::OnPressed);
}

TrialsMenuDifficultyButton::State TrialsMenuDifficultyButton::GetState() const {
    // A button without data counts as locked. Play states other than the three named here count as
    // finished.
    switch (trial ? trial->playState : TrialPlayState::LOCK) {
    case TrialPlayState::LOCK: return State::LOCKED;
    case TrialPlayState::UNLOCK: return State::UNLOCKED;
    case TrialPlayState::COMPLETE: return State::CLAIMABLE;
    default: return State::FINISHED;
    }
}

void TrialsMenuDifficultyButton::Init(int difficulty, const TrialUiData* data) {
    trial = data ? std::optional(*data) : std::nullopt;
    const State state = GetState();
    const bool claimable = state == State::CLAIMABLE;

    // The button is refilled in place, and the face shown before may still be pulsing. The
    // outlines of all the faces are therefore stopped, which requires a "ClaimOutline" under each
    // child.
    for (SceneObject* child : Object().Children()) Tween::KillAll(child->Get<CanvasGroup>("ClaimOutline"));
    SceneObject& face = Object().Child(FACES[static_cast<int>(state)]);
    face.SetLocalScale(1);
    ShowOnly(Object(), &face);
    face.Child("ClaimOutline").SetActive(claimable);
    if (claimable) Pulse::Between(face.Get<CanvasGroup>("ClaimOutline"), 1, 0);

    const SceneObject& contents = face.Child("Base/Contents");
    const SceneObject& picture = contents.Child("Difficulty").Child(difficulty);
    // A claimable face shows the chest instead of a picture, so the pictures of all difficulties
    // are hidden.
    ShowOnly(*picture.Parent(), claimable ? nullptr : &picture);
    ShowOnly(picture, &picture.Child(state == State::LOCKED ? "Locked" : "Unlocked"));
    contents.Get<Text>("Text").SetText(NameOf(difficulty));
    contents.Child("CheckMark").SetActive(state == State::FINISHED);
    contents.Child("Chest").SetActive(claimable);
}

void TrialsMenuDifficultyButton::OnPressed() {
    UiManager& ui = UiManager::Instance();
    // Asked before the state, because GetState answers LOCKED here too and the player would be
    // told to clear earlier difficulties, when it is the chapter that is missing.
    if (!trial) return ui.ShowRefusal(MenuText("challenges.lock-toast", "Clear chapter to unlock"));
    switch (GetState()) {
    case State::LOCKED:
        return ui.ShowRefusal(MenuText("challenges.difficulty-lock-toast", "Clear previous difficulties first"));
    case State::CLAIMABLE: return std::function(trial->claimPressed)(); // a copy, since the claim refills this button
    default: ui.Show<TrialInfoMenu>(false, true, 1, *trial);
    }
}
