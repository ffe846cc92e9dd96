/*
 * Builds the strip of chapter chests from one record: OnShow empties the strip, then adds the
 * previous chests, the current one and the next ones, so a child's index tells where its chest
 * stands. A claim runs the record's callback, slides the strip by one place and calls OnShow
 * again, which reads a new record and rebuilds everything. SetChapterChest and Animate both rely
 * on that child order, and on data still being the record that the strip was built from.
 */
#include "game/liveops_ui/chests/chapter_chest_menu.h"

#include "engine/assets/fields.h"
#include "engine/tweens/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/liveops_ui/chests/chapter_chest_ui_element.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(ChapterChestMenu);

namespace {

constexpr float SIDE_SIZE = 0.7f;
constexpr float SLIDE_DURATION = 0.5f; // real seconds

bool IsEmptyPlace(const ChapterChest& chest) {
    // Chapter number 0 marks a place without a chest. The middle place can be one too, and then
    // reads as coming soon.
    return chest.chapterNumber == 0;
}

std::string TextAbout(const ChapterChest& chest, const std::string& key, std::string_view fallback,
                      const auto&... numbers) {
    // The fallback takes its numbers by position, the localized text by name. Both names are
    // passed for each key, whether its text uses them or not.
    return LocalizationUtils::GetLocalizedString("SecondaryMenus", "chapter-chest." + key, Format(fallback, numbers...),
                                                 Named("chapter", chest.chapterNumber), Named("minutes", chest.minute));
}

} // namespace

void ChapterChestMenu::Describe(Fields& fields) {
    fields.Bind("strip", itemsParent);
    fields.Bind("extraContent", rewardsParent);
    fields.Bind("rewards", rewardsItemsParent);
    fields.Bind("description", descriptionText);
    fields.Bind("actionButton", claimButton);
    fields.Bind("bottomDescription", claimDescription);
    fields.Action("OnClaimPressed", this, &ChapterChestMenu::OnClaimPressed);
    fields.Action("OnClosePressed", this, &ChapterChestMenu::OnClosePressed);
}

void ChapterChestMenu::OnShow() {
    data = ChapterManager::Instance().GetChapterChestUiData();

    // It may have been closed and opened again in the middle of a slide.
    SceneObject& strip = itemsParent->Object();
    // A running slide scales children of the strip and calls OnShow at its end, so it is stopped
    // before those children go back to the pool.
    Tween::KillAll(strip);
    VSceneObject::RecycleAllChildren(strip, LevelPool::Instance(), true);
    // A finished slide leaves the strip one step aside. The rebuilt strip has its new chest in the
    // middle already, so it starts from 0 again.
    itemsParent->SetAnchoredPosition({0, 0});
    SetSideChapterChests(data.previousChests);
    SetCenterChapterChest(data.currentChest);
    SetSideChapterChests(data.nextChests);

    rewardsParent->SetActive(!IsEmptyPlace(data.currentChest));
    RewardMenu::FillWithViews(*rewardsItemsParent, data.rewards);
    claimButton->SetActive(data.claimPossible);
    // The condition stands in for the button while the chest cannot be claimed yet. An empty place
    // has no condition to name, so it gets neither text nor rewards.
    claimDescription->Object().SetActive(!data.claimPossible && !IsEmptyPlace(data.currentChest));
    Ui::PlayAppearAnimation(data.claimPossible ? *claimButton : claimDescription->Object());
}

void ChapterChestMenu::SetSideChapterChests(const std::vector<ChapterChest>& chests) {
    for (const ChapterChest& chest : chests) SetChapterChest(chest, SIDE_SIZE);
}

void ChapterChestMenu::SetCenterChapterChest(const ChapterChest& chest) {
    SetChapterChest(chest, 1);
    const int chapter = chest.chapterNumber;
    const auto minute = chest.minute;
    // This branch leaves the text of claimDescription as it was, which does not show, because
    // OnShow hides that object for an empty place.
    if (IsEmptyPlace(chest)) {
        descriptionText->SetText(TextAbout(chest, "coming-soon", "Coming Soon"));
    } else if (chest.isFinal) {
        descriptionText->SetText(TextAbout(chest, "objective-clear", "Clear Chapter {0}", chapter));
        claimDescription->SetText(TextAbout(chest, "claim-clear", "Clear Chapter {0} to claim", chapter));
    } else {
        // With minute 5 and chapter 2 the fallback reads "Survive 5 minutes in Chapter 2". The
        // minute comes first in both the format and the arguments, so the two have to change
        // together.
        descriptionText->SetText(
            TextAbout(chest, "objective-minutes", "Survive {0} minutes in Chapter {1}", minute, chapter));
        claimDescription->SetText(
            TextAbout(chest, "claim-minutes", "Survive {0} minutes in Chapter {1} to claim", minute, chapter));
    }
}

void ChapterChestMenu::SetChapterChest(const ChapterChest& chest, float size) {
    SceneObject& place = LevelPool::Instance().GetChapterChestUiElement(&itemsParent->Object());
    auto& element = place.Get<ChapterChestUiElement>();
    if (IsEmptyPlace(chest)) return element.Init(true);
    element.Init(chest.isFinal ? TextAbout(chest, "clear", "Clear") : Format("{0}m", chest.minute),
                 TextAbout(chest, "chapter", "Ch. {0}", chest.chapterNumber));
    // The new place is already a child here, so the count is its position starting from 1. With 2
    // previous chests, positions 1 and 2 are behind and stand open, while position 3, the current
    // chest, is closed. This needs the strip to have been emptied before the first chest was
    // added.
    const bool isBehind = itemsParent->Object().ChildCount() <= std::ssize(data.previousChests);
    element.ShowChest(chest.isFinal, isBehind);
    place.SetLocalScale(size);
}

void ChapterChestMenu::OnClaimPressed() {
    // The claim does not replace data, only OnShow does, so Animate still works from the record
    // that the strip shows.
    if (data.claimPressed) data.claimPressed();
    Animate();
}

void ChapterChestMenu::Animate() {
    // The button goes at once, so it takes no second press while the slide runs.
    claimButton->SetActive(false);
    descriptionText->SetText("");

    SceneObject& strip = itemsParent->Object();
    const int middle = static_cast<int>(data.previousChests.size());
    // Without a place after the middle one there is nothing to slide to, and the strip is rebuilt
    // right away: with 2 previous chests and 3 children, 2 + 1 >= 3 holds. The check also guards
    // the Child calls below.
    if (middle + 1 >= strip.ChildCount()) return OnShow();
    SceneObject& claimed = strip.Child(middle);
    SceneObject& next = strip.Child(middle + 1);
    claimed.Get<ChapterChestUiElement>().ShowChest(data.currentChest.isFinal, true);
    // The strip rests at 0, so the target is the distance between the two places: with the claimed
    // chest at x 0 and the next at 200 it is -200, which puts the next chest where the claimed one
    // stood. The two sizes swap meanwhile, so OnShow can rebuild the strip at the end without a
    // visible jump in scale.
    Tween::Sequence(strip)
        .Then(Tween::MoveAnchored(*itemsParent, Axis::X, claimed.LocalPosition().x - next.LocalPosition().x,
                                  SLIDE_DURATION))
        .With(Tween::Scale(claimed, SIDE_SIZE, SLIDE_DURATION))
        .With(Tween::Scale(next, 1, SLIDE_DURATION))
        .RealTime()
        .OnComplete([this] { OnShow(); });
}

void ChapterChestMenu::OnClosePressed() {
    UiManager::Instance().Hide(*this, false, false);
}
