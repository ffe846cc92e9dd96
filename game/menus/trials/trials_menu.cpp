/*
 * Draws the chapters as rows of a recycling list and refills them when the section shows, when a
 * trial changes and when the language changes. The number of rows is set once, on the first show;
 * a refill renews their contents through FillRow, which reads the current state from the managers.
 */
#include "game/menus/trials/trials_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/recycling_list.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/progression_events.h"
#include "game/menus/trials/trial_chapter_row.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"

REGISTER_COMPONENT(TrialsMenu);

namespace {

constexpr float ROW_HEIGHT = 330; // canvas units

void FillRow(int index, SceneObject& row) {
    // The number of completed chapters doubles as the first locked index: with 3 completed, rows 0
    // to 2 are open and row 3 and those after it are locked.
    const bool locked = index >= ChapterManager::Instance().GetCompletedChapterCount();
    row.Get<TrialChapterRow>().Init(index, TrialManager::Instance().GetTrialUiDatas(), locked);
}

} // namespace

void TrialsMenu::Describe(Fields& fields) {
    MainMenuSection::Describe(fields);
    fields.Bind("list", infiniteScroll);
}

void TrialsMenu::Init() {
    MainMenuSection::Init();
    infiniteScroll->onFill = FillRow;
    infiniteScroll->onHeight = [](int) { return ROW_HEIGHT; };
    EventManager::AddListener<Events::Game::TrialChanged>(this, &TrialsMenu::UpdateElements);
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, &TrialsMenu::UpdateElements);
}

void TrialsMenu::OnFirstShow() {
    infiniteScroll->Init(ChapterManager::GetChapterCount());
    MainMenuSection::OnFirstShow();
}

void TrialsMenu::OnShow() {
    MainMenuSection::OnShow();
    infiniteScroll->SetEnabled(true);
    UpdateElements();
    Journey::Send("ChallengesMenu");
}

void TrialsMenu::OnHide() {
    MainMenuSection::OnHide();
    infiniteScroll->SetEnabled(false);
}

void TrialsMenu::UpdateElements() {
    infiniteScroll->Refill();
}
