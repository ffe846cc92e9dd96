/*
 * Fills a chapter's row from a flat list of trials, or turns the row into a line of text. Init and
 * InitLocked each set both cards, so a row can change from one form to the other.
 */
#include "game/menus/trials/trial_chapter_row.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/menus/home/planet_picture.h"
#include "game/menus/trials/trials_menu_difficulty_button.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"

REGISTER_COMPONENT(TrialChapterRow);

void TrialChapterRow::Init(int index, const std::vector<TrialUiData>& data, bool locked) {
    // Chapters count from 1. value() throws when there is no such chapter, so the caller must keep
    // the index in range.
    const ChapterUiData chapter = ChapterManager::Instance().GetChapterUiData(index + 1).value();
    SceneObject& card = Object().Child("Unlocked");
    card.SetActive(true);
    Object().Child("Locked").SetActive(false);

    ShowPlanet(card.Child("Level/LevelGraphic"), chapter.planet, locked);
    card.Get<Text>("Level/TopBar/Title").SetText(Format("{0}. {1}", chapter.number, chapter.name));
    card.Child("Level/Lock").SetActive(locked);
    card.Get<Text>("Level/Lock/Text")
        .SetText(LocalizationUtils::GetLocalizedString("MainMenu", "challenges.lock-text",
                                                       Format("Clear Ch. {0} to unlock", chapter.number),
                                                       Named("chapter", chapter.number)));

    for (int difficulty = 0; difficulty < TrialManager::DIFFICULTY_COUNT; ++difficulty) {
        // The list must run chapter by chapter, each with its trials in order of difficulty. With
        // three difficulties, chapter index 2 and difficulty 1 give position 7.
        const int position = index * TrialManager::DIFFICULTY_COUNT + difficulty;
        // A button gets null when the row is locked or the list ends before its trial.
        const TrialUiData* trial = !locked && position < std::ssize(data) ? &data[position] : nullptr;
        card.Child("Challenges/Buttons").Child(difficulty).Get<TrialsMenuDifficultyButton>().Init(difficulty, trial);
    }
}

void TrialChapterRow::InitLocked(int chapter) {
    Object().Child("Unlocked").SetActive(false);
    Object().Child("Locked").SetActive(true);
    Object().Get<Text>("Locked/Text").SetText(Format("Clear Ch. {0} to unlock more", chapter));
}
