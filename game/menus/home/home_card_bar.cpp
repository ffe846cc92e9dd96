/*
 * Polls the patrol or chapter manager and turns the answer into a fill share and a text. OnEnable
 * starts the loop, which refreshes at once and then at a fixed interval until OnDisable stops it.
 * Refresh picks the source by the card's name, and Show does the drawing.
 */
#include "game/menus/home/home_card_bar.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/routines/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/patrol_manager.h"
#include "game/progression/levels/chapter_manager.h"

#include <algorithm>

REGISTER_COMPONENT(HomeCardBar);

namespace {

constexpr float REFRESH_INTERVAL = 0.5f; // real seconds

} // namespace

void HomeCardBar::Describe(Fields& fields) {
    fields("card", card);
}

void HomeCardBar::OnEnable() {
    StartRoutine(Follow());
}

Routine HomeCardBar::Follow() {
    while (true) {
        Refresh();
        co_await RealSeconds(REFRESH_INTERVAL);
    }
}

void HomeCardBar::Refresh() {
    // Any other name falls through to the chapter chest.
    if (card == "recon") {
        const PatrolManager& recon = PatrolManager::Instance();
        const TimeSpan gathered = recon.GetGatheredTime();
        const double most = recon.GetMaxTime().TotalSeconds();
        // A maximum of zero gives an empty bar instead of a division by zero. With 2 hours
        // gathered out of 8, the share is 0.25.
        Show(most > 0 ? float(gathered.TotalSeconds() / most) : 0, GameUtils::TimespanToString(gathered), false);
        return;
    }
    ChapterManager& chapters = ChapterManager::Instance();
    if (chapters.IsAnyUnclaimedChapterChestAvailable()) {
        Show(1, LocalizationUtils::GetLocalizedString("MainMenu", "home.ready", "Ready!"), true);
        return;
    }
    const ChapterChest chest = chapters.GetChapterChestUiData().currentChest;
    Object().Child("Track").SetActive(chest.chapterNumber != 0);
    if (chest.chapterNumber == 0 || chest.minute <= 0) { // every chest has been claimed
        Object().Get<Text>("Text").SetText("");
        return;
    }
    // Whole minutes, rounded down: 719 seconds count as 11, which against a goal of 15 fills about
    // 0.73 of the bar.
    const int best = chapters.GetChapterSurvivedSeconds(chest.chapterNumber) / 60;
    Show(float(best) / float(chest.minute),
         LocalizationUtils::GetLocalizedString("MainMenu", "home.chest-progress",
                                               Format("{0}m / {1}m", best, chest.minute), Named("best", best),
                                               Named("goal", chest.minute)),
         false);
}

void HomeCardBar::Show(float share, const std::string& text, bool ready) {
    RectTransform& fill = Object().Get<RectTransform>("Track/Fill");
    // The anchors give the width as a share of the track, and the zero offsets below make the fill
    // end exactly there. Survival past the goal is clamped to a full bar.
    fill.SetAnchors({0, 0}, {std::clamp(share, 0.0f, 1.0f), 1});
    fill.SetOffsetMin({0, 0});
    fill.SetOffsetMax({0, 0});
    // The ready picture takes the place of the fill, so the two are not shown together.
    fill.Object().SetActive(!ready && share > 0);
    Object().Child("Track/Ready").SetActive(ready);
    Object().Get<Text>("Text").SetText(text);
}
