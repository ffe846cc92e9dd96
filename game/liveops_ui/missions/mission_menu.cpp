/*
 * Builds each tab's badges, chest bar and rows from a snapshot taken from DefaultMissionsManager.
 * Showing the screen, choosing a tab and hearing of a changed mission all lead to Rebuild, which
 * stores the snapshot before anything is drawn from it. The reward timer and GetResetDateTime read
 * that stored copy, so they depend on a Rebuild having run. PathsOf and DataOf translate a tab
 * into its scene paths and its snapshot, and a new tab needs an entry in both.
 */
#include "game/liveops_ui/missions/mission_menu.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/utils/v_scene_object.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/mission_events.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops_ui/chests/reward_bar.h"
#include "game/liveops_ui/missions/mission_menu_item.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/level/level_pool.h"

#include <stdexcept>

REGISTER_COMPONENT(MissionMenu);

namespace {

constexpr float SCROLL_RESET_DURATION = 0.25f; // real seconds, and as long again after it

// What differs between the tabs. The panel path starts at the screen's root; the button name is
// looked up both under Panel and inside the tab's own panel. The row source is a member pointer,
// so it is called on a LevelPool instance.
struct TabPaths {
    const char* panel;
    const char* button;
    SceneObject& (LevelPool::*takeRow)(SceneObject* parent);
};

TabPaths PathsOf(MissionMenu::State tab) {
    switch (tab) {
    case MissionMenu::State::DAILIES:
        return {"Panel/DailiesPanel", "DailiesButton", &LevelPool::GetDailyMissionMenuItem};
    case MissionMenu::State::WEEKLIES:
        return {"Panel/WeekliesPanel", "WeekliesButton", &LevelPool::GetWeeklyMissionMenuItem};
    case MissionMenu::State::ACHIEVEMENTS:
        return {"Panel/AchievementsPanel", "AchievementsButton", &LevelPool::GetAchievementMissionMenuItem};
    }
    throw std::out_of_range("tab");
}

constexpr MissionMenu::State TABS[] = {MissionMenu::State::DAILIES, MissionMenu::State::WEEKLIES,
                                       MissionMenu::State::ACHIEVEMENTS};

ScrollView& ScrollOf(SceneObject& panel) {
    return panel.Get<ScrollView>("Scroll View");
}

} // namespace

void MissionMenu::Describe(Fields& fields) {
    fields.Bind("rewardBackground", rewardBackground);
    fields.Action("OnDailiesButtonPressed", this, &MissionMenu::OnDailiesButtonPressed);
    fields.Action("OnWeekliesButtonPressed", this, &MissionMenu::OnWeekliesButtonPressed);
    fields.Action("OnAchievementsButtonPressed", this, &MissionMenu::OnAchievementsButtonPressed);
    fields.Action("OnClosedPressed", this, &MissionMenu::OnClosedPressed);
    fields.Action("OnRewardBackgroundClicked", this, &MissionMenu::OnRewardBackgroundClicked);
}

// Heard while hidden as well, so that the badges are current when it opens.
void MissionMenu::Start() {
    EventManager::AddListener<Events::Game::MissionChanged>(this, &MissionMenu::OnMissionChanged);
}

// Opens on the dailies whichever tab was chosen last. SelectTab already rebuilds that one, so only
// the other two are rebuilt here, which makes all three badges fresh.
void MissionMenu::OnShow() {
    SelectTab(State::DAILIES);
    Rebuild(State::WEEKLIES);
    Rebuild(State::ACHIEVEMENTS);
    StartRoutine(ResetScrolls());
    Journey::Send("MissionsMenu");
}

void MissionMenu::OnHide() {
    // Ends ResetScrolls if the screen closes early. The mission listener is no routine and keeps
    // working.
    StopAllRoutines();
}

void MissionMenu::OnClosedPressed() {
    UiManager::Instance().Hide<MissionMenu>(true, true);
}

SceneObject& MissionMenu::PanelOf(State tab) const {
    return Object().Child(PathsOf(tab).panel);
}

MissionUiData& MissionMenu::DataOf(State tab) {
    switch (tab) {
    case State::DAILIES: return dailiesData;
    case State::WEEKLIES: return weekliesData;
    case State::ACHIEVEMENTS: return achievementsData;
    }
    throw std::out_of_range("tab");
}

void MissionMenu::SelectTab(State tab) {
    state = tab;
    Rebuild(tab);
    for (const State each : TABS) PanelOf(each).SetActive(each == tab);
    ScrollOf(PanelOf(tab)).SetVerticalPosition(1);
    // Must follow Rebuild, because the place is read from the snapshot that it stores.
    // Achievements are left out: they have no bar, and GetRewardBar throws for their place.
    if (tab != State::ACHIEVEMENTS) GetRewardBar(DataOf(tab).place).SetRewardTimer(DataOf(tab).place);
}

void MissionMenu::Rebuild(State tab) {
    DefaultMissionsManager& missions = DefaultMissionsManager::Instance();
    MissionUiData& data = DataOf(tab);
    data = tab == State::DAILIES    ? missions.GetDailyUiData()
           : tab == State::WEEKLIES ? missions.GetWeeklyUiData()
                                    : missions.GetAchievementUiData();

    const TabPaths paths = PathsOf(tab);
    SceneObject& panel = PanelOf(tab);
    SceneObject& rows = ScrollOf(panel).GetContent().Object();
    // The old rows go back to the pool before new ones are taken, otherwise each rebuild would
    // append a second list below the first.
    VSceneObject::RecycleAllChildren(rows, LevelPool::Instance(), true);
    // The tab's button exists twice, once beside the panels and once inside its own panel, which
    // is active only while the tab is chosen. Both copies get the same badge.
    Object().Child("Panel").Child(paths.button).Child("UINotification").SetActive(data.isAnyClaimPossible);
    panel.Child(paths.button).Child("UINotification").SetActive(data.isAnyClaimPossible);
    if (tab != State::ACHIEVEMENTS) GetRewardBar(data.place).SetRewardBar(data.chests, data.place);

    // Copied: a row that claims rebuilds this list.
    const std::vector<MissionTaskItemUiData> items = data.tasks.items;
    for (const MissionTaskItemUiData& item : items) {
        SceneObject& row = (LevelPool::Instance().*paths.takeRow)(&rows);
        row.Get<MissionMenuItem>().Init(item);
    }
}

// Rebuilds just the group that changed, whether or not its tab is the chosen one. START_DAYS has
// no tab here, but it needs its own case: without it the event would reach the throw.
void MissionMenu::OnMissionChanged(const Events::Game::MissionChanged& change) {
    switch (change.place) {
    case MissionPlace::DAILY: return Rebuild(State::DAILIES);
    case MissionPlace::WEEKLY: return Rebuild(State::WEEKLIES);
    case MissionPlace::ACHIEVEMENT: return Rebuild(State::ACHIEVEMENTS);
    case MissionPlace::START_DAYS: return;
    }
    throw std::out_of_range("place");
}

// Compares places rather than tabs, so achievements and START_DAYS both end in the throw. The date
// means something only once that tab has been rebuilt.
DateTime MissionMenu::GetResetDateTime(MissionPlace place) const {
    if (place == MissionPlace::WEEKLY) return weekliesData.end;
    if (place == MissionPlace::DAILY) return dailiesData.end;
    throw std::out_of_range("place");
}

void MissionMenu::OnRewardBackgroundClicked() {
    // Brings the background back under the screen's root as its first child, whatever parent it
    // has at the time. Both bars are then told to close, since the press does not say which one
    // had its preview open.
    rewardBackground->SetParent(&Object());
    rewardBackground->SetSiblingIndex(0);
    GetRewardBar(MissionPlace::WEEKLY).CloseRewardPreView();
    GetRewardBar(MissionPlace::DAILY).CloseRewardPreView();
}

RewardBar& MissionMenu::GetRewardBar(MissionPlace place) const {
    if (place == MissionPlace::WEEKLY) return Object().Get<RewardBar>("Panel/WeekliesPanel/RewardBar");
    if (place == MissionPlace::DAILY) return Object().Get<RewardBar>("Panel/DailiesPanel/RewardBar");
    throw std::out_of_range("place");
}

// The lists grow as they are laid out, so they are held at the top for a moment.
Routine MissionMenu::ResetScrolls() {
    // Counts in unscaled time, so a changed game speed does not alter the hold. At 0.1 seconds a
    // frame it sets the position three times, with 0.25, 0.15 and 0.05 left. All tabs are held, as
    // the player may switch during it.
    for (float left = SCROLL_RESET_DURATION; left > 0; left -= Time::UnscaledDelta()) {
        for (const State tab : TABS) ScrollOf(PanelOf(tab)).SetVerticalPosition(1);
        co_await NextFrame();
    }
    co_await RealSeconds(SCROLL_RESET_DURATION);
}
