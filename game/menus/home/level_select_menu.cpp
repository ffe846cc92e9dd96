/*
 * Lets the player leaf through the chapters and choose one. The number being looked at lives in
 * this menu and starts at the current chapter each time it opens; the arrows change it and redraw
 * the page. The choice reaches ChapterManager when select is pressed, so closing the menu leaves
 * the current chapter as it was.
 */
#include "game/menus/home/level_select_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/menus/home/planet_picture.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"

REGISTER_COMPONENT(LevelSelectMenu);

void LevelSelectMenu::Describe(Fields& fields) {
    fields.Bind("title", title);
    fields.Bind("description", levelDescription);
    fields.Bind("actionButton", claimButton);
    fields.Bind("bottomDescription", claimDescription);
    fields.Bind("leftButton", leftButton);
    fields.Bind("rightButton", rightButton);
    fields.Bind("lock", lockIcon);
    fields.Action("OnLeftPressed", [this] { ChangeLevelNumber(-1); });
    fields.Action("OnRightPressed", [this] { ChangeLevelNumber(1); });
    fields.Action("OnSelectPressed", this, &LevelSelectMenu::OnSelectPressed);
    fields.Action("OnClosePressed", this, &LevelSelectMenu::OnClosePressed);
}

void LevelSelectMenu::OnShow() {
    selectedLevelNumber = ChapterManager::Instance().GetChapterNumber();
    UpdateTransitionButtons();
    UpdateLevel();
}

void LevelSelectMenu::ChangeLevelNumber(int delta) {
    const int number = std::clamp(selectedLevelNumber + delta, 1, ChapterManager::GetChapterCount());
    // At either end the clamp returns the number already shown, and the press then does nothing,
    // not even replay the animation.
    if (std::exchange(selectedLevelNumber, number) == number) return;
    UpdateLevel();
    UpdateTransitionButtons();
    Ui::PlayAppearAnimation(Object().Child("Content/Level"));
}

void LevelSelectMenu::OnSelectPressed() {
    ChapterManager::Instance().SetChapterNumber(selectedLevelNumber);
    OnClosePressed();
}

void LevelSelectMenu::OnClosePressed() {
    UiManager::Instance().Hide(*this, false, false);
}

void LevelSelectMenu::UpdateTransitionButtons() {
    // Chapters count from 1, so the left arrow goes at 1 and the right one at the last chapter.
    leftButton->SetActive(selectedLevelNumber != 1);
    rightButton->SetActive(selectedLevelNumber != ChapterManager::GetChapterCount());
}

void LevelSelectMenu::UpdateLevel() {
    ChapterManager& chapters = ChapterManager::Instance();
    // The value call relies on a number that has chapter data; the clamp in ChangeLevelNumber
    // keeps browsing between 1 and the chapter count.
    const ChapterUiData chapter = chapters.GetChapterUiData(selectedLevelNumber).value();
    // With three chapters unlocked, chapter 3 can be selected, while chapter 4 is locked and asks
    // the player to clear chapter 3.
    const bool locked = selectedLevelNumber > chapters.GetUnlockedChapterCount();
    ShowPlanet(Object().Child("Content/Level/levelGraphicPlaceHolder"), chapter.planet, locked);

    // The button and the unlock hint exclude each other, so a locked chapter offers nothing to
    // press for selecting it.
    claimButton->SetActive(!locked);
    claimDescription->Object().SetActive(locked);
    const int previous = selectedLevelNumber - 1;
    // Written for open chapters too, where the hint is hidden; for chapter 1 it would name chapter
    // 0, which is why the hint must stay hidden there.
    claimDescription->SetText(LocalizationUtils::GetLocalizedString("SecondaryMenus", "chapter-select.objective",
                                                                    Format("Clear chapter {0} to unlock", previous),
                                                                    Named("chapter", previous)));
    // Animates whichever of the two has just been left visible.
    Ui::PlayAppearAnimation(locked ? claimDescription->Object() : *claimButton);

    title->SetText(Format("{0}. {1}", selectedLevelNumber, chapter.name));
    levelDescription->SetText(chapter.description);
    lockIcon->SetActive(locked);
    // A won chapter says so, as the challenges open for it.
    Object().Child("Content/Level/Cleared").SetActive(selectedLevelNumber <= chapters.GetCompletedChapterCount());
}
