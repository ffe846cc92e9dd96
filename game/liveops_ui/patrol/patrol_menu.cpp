/*
 * Fills the idle earnings screen from a PatrolUiData snapshot and keeps its clock moving until it
 * is hidden. OnShow starts two endless routines, one for the time text and one for the slow hand,
 * while the fast hand runs on a looping tween; OnHide stops all three. After a claim, or when
 * PatrolChanged fires with the screen active, a new snapshot is taken from PatrolManager and shown
 * through UiManager.
 */
#include "game/liveops_ui/patrol/patrol_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/v_scene_object.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/liveops_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(PatrolMenu);

namespace {

constexpr float TIME_INTERVAL = 1; // real seconds
// Both hands tick a quarter turn clockwise: the fast one every second, the slow one every four.
constexpr Vec3 HAND_START{0, 0, 90};
constexpr float TICK_DURATION = 1;
constexpr float SLOW_HAND_REST = 3;

} // namespace

void PatrolMenu::Describe(Fields& fields) {
    fields.Action("OnClaimPressed", this, &PatrolMenu::OnClaimPressed);
    fields.Action("OnQuickEarningsPressed", this, &PatrolMenu::OnQuickEarningsPressed);
    fields.Action("OnClosePressed", this, &PatrolMenu::OnClosePressed);
}

// Runs on the first OnShow only, so the listener is added once and the lookups are not repeated.
void PatrolMenu::Init() {
    EventManager::AddListener<Events::Game::PatrolChanged>(this, &PatrolMenu::OnPatrolChanged);
    SceneObject& panel = Object().Child("Panel");
    rewardsGroup = panel.Child("RewardSection/Items");
    coinRateText = panel.Get<Text>("RateSection/CoinRate/Base/RateText");
    xpRateText = panel.Get<Text>("RateSection/XPRate/Base/RateText");
    claimButton = panel.Child("ClaimButton");
    timeText = panel.Get<Text>("Time/Banner/Time");
    maxTimeText = panel.Child("Time/Banner/MaxTime");
    emptyText = panel.Child("RewardSection/Empty");
    fastHand = panel.Child("Time/Clock/FastHand");
    slowHand = panel.Child("Time/Clock/SlowHand");
    // Children laid out in the scene go for good, before FillWithViews begins handing this group's
    // children back to the pool.
    VSceneObject::DestroyAllChildren(*rewardsGroup);
    initialized = true;
}

void PatrolMenu::OnShow(const PatrolUiData& shown) {
    // If OnShow runs again with no OnHide between, the old endless routines would otherwise go on
    // beside the new ones.
    StopAllRoutines();
    data = shown;
    if (!initialized) Init();

    items = data.rewards;
    coinRateText->SetText(Format("{0}/h", data.coinPerHour));
    xpRateText->SetText(Format("{0}/h", data.xpPerHour));
    claimButton->Child("Inactive").SetActive(data.claimLocked);
    StartRoutine(KeepTimeCurrent());
    StartClock();
    // A locked claim has nothing to show yet.
    const ItemList waiting = data.claimLocked ? ItemList() : items;
    RewardMenu::FillWithViews(*rewardsGroup, waiting);
    emptyText->SetActive(waiting.empty());
}

void PatrolMenu::OnHide() {
    StopAllRoutines();
    fastHandTween.Kill();
    slowHandTween.Kill();
}

Routine PatrolMenu::KeepTimeCurrent() {
    for (;;) {
        // Worked out anew from the start time on each pass, so small delays in the waits do not
        // add up. At exactly maxTime the banner already switches to its full state.
        const TimeSpan elapsed = GameDateTime::UtcNow() - data.startTime;
        const bool full = elapsed >= data.maxTime;
        maxTimeText->SetActive(full);
        timeText->Object().SetActive(!full);
        if (!full) {
            const std::string time = GameUtils::TimespanToString(elapsed);
            timeText->SetText(LocalizationUtils::GetLocalizedString("SecondaryMenus", "recon.time", "AFK Time: " + time,
                                                                    Named("time", time)));
        }
        co_await RealSeconds(TIME_INTERVAL);
    }
}

void PatrolMenu::StartClock() {
    fastHandTween.Kill();
    slowHandTween.Kill();
    fastHand->SetLocalEulerAngles(HAND_START);
    slowHand->SetLocalEulerAngles(HAND_START);
    // Incremental carries each turn on from where the last one ended: 90 to 0, then 0 to -90, and
    // so on, instead of jumping back to the start.
    fastHandTween = Tween::RotateLocal(*fastHand, {0, 0, 0}, TICK_DURATION)
                        .Ease(Ease::IN_OUT_ELASTIC)
                        .Forever()
                        .Incremental()
                        .RealTime();
    StartRoutine(TickSlowHand());
}

Routine PatrolMenu::TickSlowHand() {
    // Resting first keeps the hands in step: 3 seconds of rest and 1 of turning make a period of
    // 4, so the slow hand turns together with every fourth tick of the fast one.
    co_await RealSeconds(SLOW_HAND_REST);
    for (;;) {
        slowHandTween = Tween::RotateLocal(*slowHand, {0, 0, -90}, TICK_DURATION, Turn::SHORTEST)
                            .Relative()
                            .Ease(Ease::IN_OUT_ELASTIC)
                            .RealTime();
        co_await RealSeconds(TICK_DURATION);
        co_await RealSeconds(SLOW_HAND_REST);
    }
}

void PatrolMenu::OnClaimPressed() {
    // OnShow only shows the Inactive child for a locked claim, so the press itself is turned away
    // here.
    if (data.claimLocked) return;
    // The claim opens the reward screen, which pays.
    const auto claim = data.claimPressed;
    // Called through a copy, because a PatrolChanged during the call may lead back to OnShow,
    // which overwrites data and the callback in it.
    claim();
    UiManager::Instance().ShowPatrolMenu(PatrolManager::Instance().GetPatrolUiData());
    Journey::Send("OfflineEarnings");
}

void PatrolMenu::OnQuickEarningsPressed() {
    if (UnlockManager::IsUnlocked(PatrolManager::QUICK_EARNINGS_UNLOCKABLE_NAME))
        UiManager::Instance().ShowQuickEarningsMenu(PatrolManager::Instance().GetPatrolQuickEarningUiData());
    else
        UiManager::Instance().ShowToastMessage(LocalizationUtils::GetLocalizedString(
            "Messages", "toast.unlock-quick-earnings", "Complete Ch.2 to unlock Quick Earnings"));
}

void PatrolMenu::OnClosePressed() {
    UiManager::Instance().Hide<PatrolMenu>(true, true);
}

void PatrolMenu::OnPatrolChanged() {
    // OnHide leaves the listener in place, so a change can arrive while the screen is not up; the
    // next showing brings its own data.
    if (UiManager::Instance().IsReconMenuActive())
        UiManager::Instance().ShowPatrolMenu(PatrolManager::Instance().GetPatrolUiData());
}
