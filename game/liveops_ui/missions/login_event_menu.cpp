/*
 * Runs the login event screen: day tabs, the chosen day's missions, a chest bar and a countdown.
 * OnShow loads the data, finds the widgets once, and selects day 1 through SetDay, which sets the
 * tabs and calls UpdateUi. UpdateUi reads the manager again and rebuilds rows, bar, chests and tab
 * marks; mission changes lead there too. Day numbers start at 1, while data.day and the missions
 * list start at 0, hence the + 1 and - 1 throughout.
 */
#include "game/liveops_ui/missions/login_event_menu.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/input.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_scene_object.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops_ui/chests/chest_bar_group.h"
#include "game/liveops_ui/chests/mission_chest_reward_preview.h"
#include "game/liveops_ui/missions/login_event_tab_button.h"
#include "game/liveops_ui/missions/mission_chest.h"
#include "game/liveops_ui/missions/mission_menu_item.h"
#include "game/menus/shell/ui_manager.h"
#include "game/run/level/level_pool.h"

#include <algorithm>

REGISTER_COMPONENT(LoginEventMenu);

namespace {

constexpr float SCROLL_RESET_DURATION = 0.25f; // real seconds, and as long again after it
constexpr float TIMER_INTERVAL = 1;            // real seconds
constexpr int DEVELOPER_KEY_POINTS = 25;
constexpr int REGULAR_CHEST_COUNT = StartDaysMissionsConfig::CHEST_COUNT - 1; // the last is the final chest

} // namespace

void LoginEventMenu::Describe(Fields& fields) {
    fields.Action("OnClosePressed", this, &LoginEventMenu::OnClosePressed);
}

void LoginEventMenu::OnShow() {
    // Loaded before SetDay, which compares against data.day.
    data = StartDaysMissionsManager::Instance().GetUiData();
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::Game::MissionChanged>(this, &LoginEventMenu::OnMissionChanged);
        FindChildren();
    }
    // A task's progress comes without a word to the screen, so its rows are made again each time it opens.
    currentDay = -1;
    SetDay(1);
    Object().Get<Text>("Panel/Main/RewardBar/Text").SetText(std::to_string(data.currentXp));
    StartRoutine(ResetScroll());
    StartRoutine(KeepTimerCurrent());
}

void LoginEventMenu::OnHide() {
    // Ends the countdown loop and a scroll reset still under way.
    StopAllRoutines();
}

void LoginEventMenu::ShowRewardPreview(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground) {
    Object()
        .Get<MissionChestRewardPreview>("Panel/Main/RewardBar/RewardPreviewPanel")
        .Show(rewards, pointerPosition, rewardBackground);
}

void LoginEventMenu::OnClosePressed() {
    UiManager::Instance().Hide<LoginEventMenu>(true, true);
}

// Called once, as it appends to tabButtons; a second call would list the tabs twice.
void LoginEventMenu::FindChildren() {
    SceneObject& tabs = Object().Child("Panel/TabButtons");
    for (int index = 0; index < tabs.ChildCount(); ++index)
        tabButtons.push_back(&tabs.Child(index).Get<LoginEventTabButton>());
    VDebug::Assert(tabButtons.size() == StartDaysMissionsConfig::DAY_COUNT, "Login Event tab button count must be 7");

    SceneObject& rewards = Object().Child("Panel/Main/RewardBar/Rewards");
    VDebug::Assert(rewards.ChildCount() == REGULAR_CHEST_COUNT, "Login Event regular chest count must be 7");
    for (SceneObject* slot : rewards.Children()) {
        // A chest's place comes from its group's index, not from the order of the children, and an
        // index out of range is passed over. A place left unfilled stays empty, which UpdateUi
        // allows for.
        const int index = slot->Get<ChestBarGroup>().Index();
        if (index >= 0 && index < REGULAR_CHEST_COUNT) chests.at(index) = &slot->Get<MissionChest>("Chest");
    }
    chests.back() = &Object().Get<MissionChest>("Panel/Main/RewardBar/FinalReward/Chest");
}

// With data.day 2, days 1 to 3 can be chosen and a call for day 4 changes nothing.
void LoginEventMenu::SetDay(int dayNumber) {
    if (dayNumber == currentDay || data.day + 1 < dayNumber) return;
    currentDay = dayNumber;
    shouldUpdateMissions = true;

    using State = LoginEventTabButton::State;
    const int count = static_cast<int>(tabButtons.size());
    for (const Ref<LoginEventTabButton>& tab : tabButtons) {
        const int number = tab->GetDayNumber();
        tab->SetState(data.day + 1 < number ? State::LOCKED : number == dayNumber ? State::SELECTED : State::UNLOCKED);
        // Earlier days lie over later ones: of seven tabs, day 1 gets index 6 and day 7 index 0.
        tab->Object().SetSiblingIndex(count - number);
    }
    // The chosen tab is drawn over its neighbours.
    const auto selected = std::ranges::find(tabButtons, State::SELECTED,
                                            [](const Ref<LoginEventTabButton>& tab) { return tab->GetCurrentState(); });
    // Has to follow the loop, which would otherwise move the tab again.
    if (selected != tabButtons.end()) (*selected)->Object().SetAsLastSibling();

    Object().Get<ScrollView>("Panel/Main/Missions/Scroll View").SetVerticalPosition(1);
    UpdateUi();
}

// Each chest takes an equal share of the bar, however far apart the required points are. With four
// chests at 20, 40, 80 and 120 and 30 points, the first gives 0.25 and the second 0.25 * 10 / 20 =
// 0.125, so the bar stands at 0.375. The requirements must not fall from one chest to the next.
float LoginEventMenu::GetBarFill(const MissionChestsUiData& chests) {
    if (chests.items.empty()) return 0;
    const float share = 1.0f / static_cast<float>(chests.items.size());
    float fill = 0;
    int previous = 0;
    for (const MissionChestItemUiData& chest : chests.items) {
        if (chests.obtained >= chest.required) {
            fill += share;
        } else {
            // Reached only with obtained below required. As obtained is at least `previous` once a
            // chest has been passed, the divisor is then above zero.
            fill +=
                share * static_cast<float>(chests.obtained - previous) / static_cast<float>(chest.required - previous);
            // Later chests add nothing until this one is reached.
            break;
        }
        previous = chest.required;
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

// Needs a chosen day, as currentDay - 1 is the index into the missions.
void LoginEventMenu::UpdateUi() {
    data = StartDaysMissionsManager::Instance().GetUiData();
    if (shouldUpdateMissions) {
        SceneObject& rows = Object().Get<ScrollView>("Panel/Main/Missions/Scroll View").GetContent().Object();
        // The old rows go back to the pool from which the new ones are taken below.
        VSceneObject::RecycleAllChildren(rows, LevelPool::Instance(), true);
        // Copied: a row that claims brings this list back here.
        const std::vector<MissionTaskItemUiData> items = data.missions.at(currentDay - 1).tasks.items;
        for (const MissionTaskItemUiData& item : items)
            LevelPool::Instance().GetStartDaysMissionMenuItem(&rows).Get<MissionMenuItem>().Init(item);
    }
    Object().Get<Graphic>("Panel/Main/RewardBar/Bar/Fill").SetFillAmount(GetBarFill(data.chests));
    // Stops at the shorter of the two lists. Data and chests share one order, with the final chest
    // in the last place.
    for (size_t slot = 0; slot < chests.size() && slot < data.chests.items.size(); ++slot)
        if (chests[slot]) chests[slot]->UpdateUi(data.chests.items[slot]);
    for (const Ref<LoginEventTabButton>& tab : tabButtons) {
        const int number = tab->GetDayNumber();
        const bool isLocked = data.day + 1 < number;
        tab->SetLock(isLocked);
        // The lock is tested first, so the missions of a locked day are not looked up.
        tab->SetNotification(!isLocked && data.missions.at(number - 1).isAnyClaimPossible);
    }
}

void LoginEventMenu::OnMissionChanged(const Events::Game::MissionChanged& change) {
    // Other mission places share this event. The test on currentDay keeps UpdateUi from running
    // before a day has been chosen.
    if (change.place == MissionPlace::START_DAYS && currentDay > 0) UpdateUi();
}

void LoginEventMenu::Update() {
    // A development aid: X adds points to try out the chests.
    if (Engine::IsDevelopment() && Input::GetKeyDown(Key::X))
        StartDaysMissionsManager::Instance().AddStartDaysXp(DEVELOPER_KEY_POINTS);
}

Routine LoginEventMenu::ResetScroll() {
    ScrollView& scroll = Object().Get<ScrollView>("Panel/Main/Missions/Scroll View");
    // The top position is set anew on each frame, so whatever moves the list during this time is
    // overruled. Unscaled time lets the wait end even when game time stands still.
    for (float left = SCROLL_RESET_DURATION; left > 0; left -= Time::UnscaledDelta()) {
        scroll.SetVerticalPosition(1);
        co_await NextFrame();
    }
    co_await RealSeconds(SCROLL_RESET_DURATION);
}

Routine LoginEventMenu::KeepTimerCurrent() {
    Text& timer = Object().Get<Text>("Panel/Main/TimerText");
    // Loops until OnHide stops the routines. data.end is read on each pass, so an end time renewed
    // by UpdateUi counts from the next second.
    for (;;) {
        const DateTime now = GameDateTime::UtcNow();
        // Once the end has passed, the text is left as last written and no negative time appears.
        if (now <= data.end) {
            const std::string left = GameUtils::TimespanToString(data.end - now);
            timer.SetText(LocalizationUtils::GetLocalizedString("LoginEvent", "time-left", "Time Left: " + left,
                                                                Named("time", left)));
        }
        co_await RealSeconds(TIMER_INTERVAL);
    }
}
