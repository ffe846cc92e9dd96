/*
 * Runs the home page: button actions open other menus or start a run, while polling keeps the page
 * in step with the managers. OnShow restarts the two polling routines and refreshes the chapter
 * texts; one routine decides which shortcuts are visible, the other which of them wear a badge.
 * Both walk the same table of shortcuts, so a new button mostly needs a row there. Chapter and
 * locale events refresh the chapter texts between shows.
 */
#include "game/menus/home/battle_menu.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/input/input_state.h"
#include "engine/ui/box.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shine.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/progression_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/daily/daily_events_manager.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops_ui/chests/chapter_chest_menu.h"
#include "game/liveops_ui/funds/monthly_chip_menu.h"
#include "game/liveops_ui/funds/treasure_vault_menu.h"
#include "game/liveops_ui/missions/login_event_menu.h"
#include "game/liveops_ui/missions/mission_menu.h"
#include "game/liveops_ui/offers/first_purchase_reward_menu.h"
#include "game/menus/home/battle_menu_background.h"
#include "game/menus/home/level_select_menu.h"
#include "game/menus/home/planet_picture.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"

REGISTER_COMPONENT(BattleMenu);

namespace {

// Real seconds
constexpr float BUTTON_CHECK_INTERVAL = 0.05f;
// This pause comes after a whole round of badges, on top of the frames that the round itself
// takes.
constexpr float BADGE_ROUND_INTERVAL = 0.1f;
constexpr float GIFT_PAUSE = 1;
constexpr float GIFT_PUNCH_DURATION = 0.3f;

constexpr float GIFT_PUNCH = 0.15f;
constexpr int GIFT_VIBRATO = 3;

// These paths have names because code outside the table looks the same buttons up; the table
// spells out the rest in place.
constexpr const char* CHAPTER_CHEST = "MiddleButtons/ChapterChestButton";
constexpr const char* FIRST_PURCHASE = "SideButtons/Left/FirstPurchaseRewardButton";
constexpr const char* MISSIONS = "SideButtons/Right/MissionsButton";
constexpr const char* DAILY_REWARDS = "SideButtons/Right/DailyRewardsButton";
constexpr const char* LOGIN_EVENT = "SideButtons/Right/LoginEventButton";

bool IsReconWaiting() {
    return PatrolManager::Instance().ShouldShowUiNotification();
}

bool IsDailyRewardWaiting() {
    return DailyRewardManager::Instance().IsAnyClaimPossible();
}

// Once the first reward has been ready, the button stays.
bool HasDailyRewards() {
    const DailyRewardManager& rewards = DailyRewardManager::Instance();
    return rewards.GetClaimedRewardsCount() > 0 || rewards.IsReady();
}

bool IsDailyEventWaiting() {
    return DailyEventsManager::Instance().IsAnyEventAvailable();
}

bool IsChestWaiting() {
    return ChapterManager::Instance().IsAnyUnclaimedChapterChestAvailable();
}

bool IsAnyMissionClaimable() {
    return DefaultMissionsManager::Instance().IsAnyClaimPossible();
}

bool IsAnyEventMissionClaimable() {
    return StartDaysMissionsManager::Instance().IsAnyClaimPossible();
}

bool IsVaultClaimable() {
    return GrowthFundManager::Instance().IsAnyClaimPossible();
}

// Until the bonus has been claimed, once there is a shop to take an offer in.
bool IsFirstPurchaseOffered() {
    // The shop test comes first, so before the shop is unlocked the button stays hidden whatever
    // the reward's status.
    return UnlockManager::IsUnlocked(Unlockable::SHOP) &&
           FirstPurchaseRewardManager::Instance().GetStatus() != FirstPurchaseRewardStatus::CLAIMED;
}

bool IsFirstPurchaseClaimable() {
    return FirstPurchaseRewardManager::Instance().GetStatus() == FirstPurchaseRewardStatus::CLAIMABLE;
}

bool IsChipClaimable() {
    return CardFundManager::Instance().IsAnyClaimPossible();
}

// When `isShown` is set it decides alone and `feature` is not read. The paths are relative to the
// page, and the object at a path needs a child called Notification for its badge.
struct Shortcut {
    const char* path;
    const char* feature = nullptr; // that brings it; without one or `isShown` it stays hidden
    bool (*hasBadge)() = nullptr;
    bool (*isShown)() = nullptr; // in place of a feature
};

// In the order in which their badges are checked.
constexpr Shortcut SHORTCUTS[] = {
    {"MiddleButtons/OfflineEarningsButton", PatrolManager::PATROL_UNLOCKABLE_NAME, IsReconWaiting},
    {CHAPTER_CHEST, ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME, IsChestWaiting},
    {MISSIONS, Unlockable::MISSIONS, IsAnyMissionClaimable},
    {DAILY_REWARDS, nullptr, IsDailyRewardWaiting, HasDailyRewards},
    {LOGIN_EVENT, Unlockable::LIFTOFF_EVENT, IsAnyEventMissionClaimable},
    {FIRST_PURCHASE, nullptr, IsFirstPurchaseClaimable, IsFirstPurchaseOffered},
    {"SideButtons/Left/TreasureVaultButton", Unlockable::TREASURE_VAULT, IsVaultClaimable},
    {"SideButtons/Left/MonthlyChipButton", Unlockable::MONTHLY_CHIP, IsChipClaimable},
    {"SideButtons/Right/DailyEventsButton", DailyEventsManager::UNLOCKABLE_NAME, IsDailyEventWaiting},
};

} // namespace

void BattleMenu::Describe(Fields& fields) {
    fields.Bind("background", background);
    fields.Bind("startButton", startButton);
    fields.Bind("energyCost", energyCost);
    // The action names are plain strings, so renaming a method does not rename its action.
    fields.Action("OnStartPressed", this, &BattleMenu::OnStartPressed);
    fields.Action("OnLevelGraphicPressed", this, &BattleMenu::OnLevelGraphicPressed);
    fields.Action("OnPatrolPressed", this, &BattleMenu::OnPatrolPressed);
    fields.Action("OnChapterChestPressed", this, &BattleMenu::OnChapterChestPressed);
    fields.Action("OnDailyRewardsPressed", this, &BattleMenu::OnDailyRewardsPressed);
    fields.Action("OnDailyEventPressed", this, &BattleMenu::OnDailyEventPressed);
    fields.Action("OnSettingsPressed", this, &BattleMenu::OnSettingsPressed);
    fields.Action("OnMissionPressed", this, &BattleMenu::OnMissionPressed);
    fields.Action("OnLoginEventPressed", this, &BattleMenu::OnLoginEventPressed);
    fields.Action("OnTreasureVaultPressed", this, &BattleMenu::OnTreasureVaultPressed);
    fields.Action("OnMonthlyChipPressed", this, &BattleMenu::OnMonthlyChipPressed);
    fields.Action("OnFirstPurchaseRewardsPressed", this, &BattleMenu::OnFirstPurchaseRewardsPressed);
    fields.Action("OnBattlePassPressed", this, &BattleMenu::OnBattlePassPressed);
}

void BattleMenu::OnStartPressed() {
    ChapterManager& chapters = ChapterManager::Instance();
    const int number = chapters.GetChapterNumber();
    // Energy equal to the cost is enough: at a cost of 5, a player with 5 starts the run and one
    // with 4 gets the toast.
    if (UserManager::Instance().GetEnergy() < chapters.GetRequiredEnergy()) {
        UiManager::Instance().ShowLowEnergyToast();
        Journey::Send("NoEnergy");
    } else {
        GameManager::Instance().StartGame(GameMode::CHAPTER, number, 0, true);
    }
    // The attempt is reported whether or not the run started, so a refusal sends NoEnergy first
    // and then this. The chapter number was read before StartGame, so the steps below report the
    // chapter that was pressed.
    Journey::Send("Try_002");
    if (number == 2) Journey::Send("StartChapter_002");
    if (number == 3) Journey::Send("StartChapter_003");
}

void BattleMenu::OnLevelGraphicPressed() {
    UiManager::Instance().Show<LevelSelectMenu>(false, true);
}

void BattleMenu::OnPatrolPressed() {
    UiManager::Instance().ShowPatrolMenu(PatrolManager::Instance().GetPatrolUiData());
}

void BattleMenu::OnDailyEventPressed() {
    UiManager::Instance().ShowDailyEventsMenu();
}

void BattleMenu::OnDailyRewardsPressed() {
    UiManager::Instance().ShowDailyRewardsMenu();
}

void BattleMenu::OnChapterChestPressed() {
    UiManager::Instance().Show<ChapterChestMenu>(false, true);
}

void BattleMenu::OnMissionPressed() {
    UiManager::Instance().Show<MissionMenu>(false, true);
}

void BattleMenu::OnLoginEventPressed() {
    UiManager::Instance().Show<LoginEventMenu>(true, true);
}

void BattleMenu::OnTreasureVaultPressed() {
    UiManager::Instance().Show<TreasureVaultMenu>(false, false);
}

void BattleMenu::OnMonthlyChipPressed() {
    UiManager::Instance().Show<MonthlyChipMenu>(false, false);
}

void BattleMenu::OnFirstPurchaseRewardsPressed() {
    UiManager::Instance().Show<FirstPurchaseRewardMenu>(true, true);
}

void BattleMenu::OnBattlePassPressed() {
    UiManager::Instance().ShowBattlePassMenu();
}

void BattleMenu::OnSettingsPressed() {
    UiManager::Instance().ShowSettingsMenu();
}

void BattleMenu::OnShow() {
    MainMenuSection::OnShow();
    // The page can be shown many times. Without this, a pair of endless loops still running from
    // an earlier show would go on beside the two started below.
    StopAllRoutines();
    // The flag flips on the first show, so the listeners are added once and not again at each
    // return to the page. A locale change shares the chapter handler because that handler rewrites
    // the translated texts.
    if (!std::exchange(initialized, true)) {
        EventManager::AddListener<Events::Game::ChapterChanged>(this, &BattleMenu::OnChapterChanged);
        EventManager::AddListener<Events::Localization::LocaleChanged>(this, &BattleMenu::OnChapterChanged);
    }
    UpdateLevelData();
    StartRoutine(KeepBadgesCurrent());
    StartRoutine(KeepButtonsCurrent());
    // The battle pass button has no row in the table, so neither routine turns it back on.
    Object().Child("BattlePassButton").SetActive(false);
    background->OnShow();
    Journey::Send("MainMenu");
}

void BattleMenu::OnHide() {
    MainMenuSection::OnHide();
    background->CleanUp();
}

void BattleMenu::Update() {
    // The pad goes through the same handler as a tap, so the energy check and the reports apply to
    // both.
    if (Engine::Input().WasPressed(PadButton::SOUTH) && IsStartButtonInReach()) OnStartPressed();
}

// The pad may press it only when a finger could: whatever lies over the page blocks the pointer.
bool BattleMenu::IsStartButtonInReach() const {
    // Tests the point at the button's own origin. The hit may be a child of the button, such as
    // its label, hence IsWithin and not a plain comparison; if nothing is hit, the answer is no.
    const SceneObject* hit = HitTest(startButton->LocalToScreen({0, 0}));
    return hit && hit->IsWithin(startButton->Object());
}

void BattleMenu::OnChapterChanged() {
    // In other game states the event is dropped, which loses nothing, as OnShow reads the chapter
    // afresh.
    if (GameStateManager::Instance().GetGameState() == AppState::UI) UpdateLevelData();
}

void BattleMenu::UpdateLevelData() {
    const ChapterUiData chapter = ChapterManager::Instance().GetCurrentChapterUiData();
    Object().Get<Text>("LevelText").SetText(Format("{0}. {1}", chapter.number, chapter.name));
    SceneObject& survived = Object().Child("LevelText/SurvivedGroup");
    // A chapter with no survived time hides the whole group; the time written below is then simply
    // not seen.
    survived.SetActive(chapter.survivedTime > 0);
    survived.Get<Text>("Time").SetText(GameUtils::TimespanToString(TimeSpan::FromSeconds(chapter.survivedTime)));
    energyCost->SetText(std::to_string(ChapterManager::Instance().GetRequiredEnergy()));
    ShowPlanet(Object().Child("LevelGraphicPlaceHolder"), chapter.planet);
}

void BattleMenu::PulseFirstPurchaseIcon() {
    SceneObject& icon = Object().Child(FIRST_PURCHASE).Child("Icon");
    // The order matters: first the loop stops, then any punch still moving the icon, and then the
    // scale goes back to 1. A punch cut off halfway would otherwise leave the icon at a wrong
    // size, and the next one would start from there.
    firstPurchaseRewardSequence.Kill();
    Tween::KillAll(icon);
    icon.SetLocalScale(1);
    const Tween punch = Tween::PunchScale(icon, Vec3(GIFT_PUNCH), GIFT_PUNCH_DURATION, GIFT_VIBRATO);
    // One round takes 1.3 seconds, a pause of 1 and a punch of 0.3, and goes on in real time even
    // when game time stands still.
    firstPurchaseRewardSequence = Tween::Sequence(*this).Wait(GIFT_PAUSE).Then(punch).Forever().RealTime();
}

// The steps build on each other: the table sets each button, the event check may then hide one,
// and the side columns and the chest read the results.
void BattleMenu::UpdateButtons() {
    const SceneObject& page = Object();
    for (const Shortcut& shortcut : SHORTCUTS) {
        // A row with neither a test nor a feature comes out false here, and the null check keeps a
        // missing feature name from reaching the unlock manager.
        const bool shown =
            shortcut.isShown ? shortcut.isShown() : shortcut.feature && UnlockManager::IsUnlocked(shortcut.feature);
        GameUtils::SetActive(page.Child(shortcut.path), shown);
    }
    // The event's button goes when the event is over.
    if (!StartDaysMissionsManager::Instance().IsActive()) page.Child(LOGIN_EVENT).SetActive(false);

    // Without the energy for a run the button greys, and still answers a press with the reason.
    const bool affordable = UserManager::Instance().GetEnergy() >= ChapterManager::Instance().GetRequiredEnergy();
    // Uses the same comparison as OnStartPressed, turned round; change both together, or the
    // button's look and its answer will disagree.
    startButton->Object().Get<Box>().SetPalette(affordable ? "primary" : "disabled");
    startButton->Object().Get<Shine>().SetEnabled(affordable);

    SceneObject& left = page.Child("SideButtons/Left");
    // Looks at the buttons' own flags and not at whether they can be seen. A column that is hidden
    // now can therefore return as soon as one of its buttons is switched on.
    left.SetActive(std::ranges::any_of(left.Children(), &SceneObject::IsActiveSelf));
    // The right column follows the missions and daily rewards buttons alone, so switching on
    // another button in it does not open it.
    page.Child("SideButtons/Right")
        .SetActive(page.Child(MISSIONS).IsActiveSelf() || page.Child(DAILY_REWARDS).IsActiveSelf());

    using enum AnimatedUiElement::Importance;
    // A hidden chest button is skipped; the importance is set on a later pass, once the button
    // shows.
    if (const SceneObject& chest = page.Child(CHAPTER_CHEST); chest.IsActiveSelf())
        chest.Get<AnimatedUiElement>("Icon").SetImportance(IsChestWaiting() ? SUPER : NORMAL);
}

Routine BattleMenu::KeepButtonsCurrent() {
    // Started once, ahead of the loop, as the sequence repeats by itself; starting it on each pass
    // would reset it before its pause was over.
    PulseFirstPurchaseIcon();
    for (;;) {
        UpdateButtons();
        co_await RealSeconds(BUTTON_CHECK_INTERVAL);
    }
}

Routine BattleMenu::KeepBadgesCurrent() {
    for (;;) {
        for (const Shortcut& shortcut : SHORTCUTS) {
            // Spreads the checks over frames, one shortcut in each, so that their cost does not
            // fall on a single frame. The first row needs no wait, as the pause after the last
            // round already stands before it. With nine rows a round has eight frame waits and
            // then 0.1 seconds, about 0.23 seconds at 60 frames a second.
            if (&shortcut != SHORTCUTS) co_await NextFrame();
            // A row without a badge test has its badge switched off.
            Object().Child(shortcut.path).Child("Notification").SetActive(shortcut.hasBadge && shortcut.hasBadge());
        }
        co_await RealSeconds(BADGE_ROUND_INTERVAL);
    }
}
