/*
 * Turns game events into changes of screen: Init subscribes the handlers, which swap the main menu
 * for the HUD and later bring up the revive, defeat or victory screen after a wait in real
 * seconds. The wait for a revive offer or a defeat is kept in pendingDefeat, so that a win can
 * cancel it. Flags taken as a run begins help to decide whether a revive may be offered. Pop-ups
 * go through ShowStackable into the queue, while menus such as the settings open directly through
 * Show.
 */
#include "game/menus/shell/ui_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/input/input_state.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/overlays/flash.h"
#include "framework/core/ui/overlays/wait_overlay.h"
#include "framework/services/ads/ad_manager.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/run_events.h"
#include "game/liveops_ui/battle_pass/battle_pass_menu.h"
#include "game/liveops_ui/chests/chapter_chest_menu.h"
#include "game/liveops_ui/daily/daily_events_menu.h"
#include "game/liveops_ui/patrol/patrol_menu.h"
#include "game/liveops_ui/patrol/quick_earnings_menu.h"
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/crate_menu.h"
#include "game/menus/equipment/equipment_dialog.h"
#include "game/menus/home/level_select_menu.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/settings/game_settings_menu.h"
#include "game/menus/shell/message_box.h"
#include "game/menus/shell/stackable_ui_element.h"
#include "game/menus/shell/toast_messages.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/level/story_manager.h"
#include "game/run/screens/chest/chest_menu.h"
#include "game/run/screens/hud/boss_bar.h"
#include "game/run/screens/hud/coin_group.h"
#include "game/run/screens/hud/gem_bar.h"
#include "game/run/screens/hud/in_game_menu.h"
#include "game/run/screens/hud/kill_group.h"
#include "game/run/screens/hud/timer_text.h"
#include "game/run/screens/hud/warning_group.h"
#include "game/run/screens/pause/pause_menu.h"
#include "game/run/screens/results/defeat_menu.h"
#include "game/run/screens/results/revive_menu.h"
#include "game/run/screens/results/victory_menu.h"
#include "game/run/screens/skills/upgrade_menu.h"

REGISTER_COMPONENT(UiManager);

namespace {

// Real seconds
constexpr float VICTORY_DELAY = 0.75f;
constexpr float REVIVE_OFFER_DELAY = 0.75f;
constexpr float DEFEAT_DELAY = 1;
constexpr float DECLINED_DEFEAT_DELAY = 0.5f;
constexpr float FLASH_DURATION = 0.3f;

constexpr float FLASH_ALPHA = 0.75f;
constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5f;
constexpr float PAUSE_FADE_SPEED = 2;
constexpr int DAILY_REWARDS_PRIORITY = 1000;

} // namespace

void UiManager::Describe(Fields& fields) {
    fields.Action("ShowMessage", this, &UiManager::ShowMessage);
    fields.Action("OnAdRequested", this, &UiManager::OnAdRequested);
    fields.Action("OnAdRequestOver", this, &UiManager::OnAdRequestOver);
    fields.Action("ShowSettingsMenu", this, &UiManager::ShowSettingsMenu);
    fields.Action("ShowBattlePassMenu", this, &UiManager::ShowBattlePassMenu);
    fields.Action("HideSettingsMenu", this, &UiManager::HideSettingsMenu);
    fields.Action("OnStackablesBackgroundPressed", this, &UiManager::OnStackablesBackgroundPressed);
}

void UiManager::ShowMessage(std::string message) {
    if (MessageBox* box = Show<MessageBox>(false, true)) box->ShowMessage(std::move(message));
}

void UiManager::ShowToastMessage(std::string message) {
    Object().Get<ToastMessages>("Canvas/ToastMessages").ShowMessage(std::move(message));
}

void UiManager::ShowRefusal(std::string message) {
    AudioManager::Sfx().Play("game", "denied");
    ShowToastMessage(std::move(message));
}

void UiManager::ShowLowEnergyToast() {
    ShowRefusal(LocalizationUtils::GetLocalizedString("Messages", "toast.low-energy", "Not enough Energy!"));
}

void UiManager::OnAdRequested() {
    Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void UiManager::OnAdRequestOver() {
    Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void UiManager::ShowSettingsMenu() {
    Show<GameSettingsMenu>(true, true);
}

void UiManager::ShowBattlePassMenu() {
    Show<BattlePassMenu>(false, false);
}

void UiManager::HideSettingsMenu() {
    Hide<GameSettingsMenu>(true, true);
}

void UiManager::PrepareForMainMenuTutorial() {
    HideIfShowing<LevelSelectMenu>();
    HideIfShowing<ChapterChestMenu>();
    HideIfShowing<PatrolMenu>();
}

void UiManager::ShowPatrolMenu(const PatrolUiData& data) {
    Show<PatrolMenu>(false, true, 1, data);
}

void UiManager::ShowQuickEarningsMenu(const PatrolQuickEarningUiData& data) {
    Show<QuickEarningsMenu>(false, true, 1, data);
}

bool UiManager::IsReconMenuActive() const {
    return IsActive<PatrolMenu>();
}

void UiManager::ShowDailyEventsMenu() {
    Show<DailyEventsMenu>(false, false);
}

void UiManager::ShowDailyRewardsMenu() {
    // The path is given in full because the template overload passes on the bare object name,
    // which suits only a pop-up directly below the canvas.
    ShowStackable("Offers/DailyRewardsMenu", {}, DAILY_REWARDS_PRIORITY);
}

bool UiManager::IsEquipmentDialogActive() const {
    return IsActive<EquipmentDialog>();
}

bool UiManager::IsUnlockMenuActive() const {
    return IsActive<UnlockMenu>();
}

void UiManager::ShowRewardMenu(ItemList rewards, Place place, Vec3 sourcePosition,
                               std::optional<std::string> customTitle) {
    Show<RewardMenu>(true, true, 1, {std::move(rewards), place, sourcePosition, std::move(customTitle)});
}

void UiManager::ShowCrateMenu(CrateType crateType, ItemList rewards, Place place) {
    Show<CrateMenu>(false, true, 1, {crateType, place, std::move(rewards)});
}

void UiManager::ShowInsufficientResourcesMenu(ItemType resourceType, std::int64_t price) {
    Show<InsufficientResourcesMenu>(true, true, 1, {resourceType, price});
}

void UiManager::ShowUpgradeMenu() {
    Show<UpgradeMenu>(true, true);
    VJoystick::Hide();
}

void UiManager::ShowChestPanel() {
    Show<ChestMenu>(false, true);
    VJoystick::Hide();
}

bool UiManager::IsSkillPanelShowing() const {
    return IsActive<UpgradeMenu>();
}

void UiManager::ShowBossBar(float bossHealth) {
    // The two bars trade places: the gem bar goes as the boss bar comes, and HideBossBar swaps
    // them back.
    Hide<GemBar>(true, false);
    Show<BossBar>(false, true, 1, bossHealth);
}

void UiManager::HideBossBar() {
    // After a win the gem bar stays away, or it would come back once the run has ended.
    if (!levelOver) Show<GemBar>(true, false);
    Hide<BossBar>(true, false);
}

template <class T>
Routine UiManager::ShowAfter(float realSeconds) {
    // Real time, so that the screen still comes when the game's clock is slowed or stopped.
    co_await RealSeconds(realSeconds);
    Show<T>(true, true);
}

void UiManager::ShowDefeatMenu() {
    pendingDefeat = StartRoutine(ShowDefeatAfterOffer());
}

Routine UiManager::ShowDefeatAfterOffer() {
    co_await RealSeconds(DECLINED_DEFEAT_DELAY);
    // Either menu may be open by the end of the wait, and it would stay up beside the defeat
    // screen.
    Hide<ChestMenu>(true, true);
    Hide<UpgradeMenu>(true, true);
    Show<DefeatMenu>(true, true);
}

void UiManager::ShowWinMenu() {
    StartRoutine(ShowAfter<VictoryMenu>(VICTORY_DELAY));
}

void UiManager::ShowStackable(std::string objectName, UiData data, int priority, std::function<void()> showCallback,
                              int maxCountShownBefore) {
    // A skipped pop-up counts as shown: its callback runs at once, before this returns, and
    // nothing enters the queue.
    if (DeveloperAccess::Get().ShouldSkipOverlay(objectName)) {
        if (showCallback) showCallback();
        return;
    }
    // Read now and stored with the entry, so the pop-up must already exist at that path. It also
    // has to come before objectName is moved from.
    const float hideDuration = canvas->Object().Get<StackableUiElement>(objectName).GetHideDuration();
    stackables.Add(
        {std::move(objectName), std::move(data), priority, hideDuration, std::move(showCallback), maxCountShownBefore});
}

bool UiManager::IsStackableActive(std::string_view objectName) const {
    // Asks the object itself, not the queue, so a pop-up that still waits its turn isn't active.
    return Ui::IsActive(canvas->Object().Child(objectName));
}

bool UiManager::HandleBackButtonPress() {
    // A copy, because a handler may close its screen and so change the stack during the walk. The
    // Refs are tested for a like reason: a screen may be gone by its turn. With the main menu
    // below the settings, the settings are asked first, and the main menu only if they decline.
    const std::vector<Ref<UiElement>> newestFirst(stack.rbegin(), stack.rend());
    return std::ranges::any_of(newestFirst,
                               [](const Ref<UiElement>& shown) { return shown && shown->HandleBackButton(); });
}

void UiManager::Init() {
    EventManager::AddListener<Events::Core::Init>(this, &UiManager::OnCoreInit);
    EventManager::AddListener<Events::Progression::Start>(this, &UiManager::OnRunStart);
    EventManager::AddListener<Events::Progression::Fail>(this, &UiManager::OnFail);
    EventManager::AddListener<Events::Progression::Win>(this, &UiManager::OnWin);
    EventManager::AddListener<Events::Game::Revive>(this, &UiManager::OnRevive);
    EventManager::AddListener<Events::GameState::UiInit>(this, &UiManager::OnUiInit);
    EventManager::AddListener<Events::GameState::GameInit>(this, &UiManager::OnGameInit);
    EventManager::AddListener<Events::Game::Pause>(this, [this] { Show<PauseMenu>(false, true); });
    EventManager::AddListener<Events::Game::Resume>(this, [this] { Hide<PauseMenu>(false, false, PAUSE_FADE_SPEED); });
    EventManager::AddListener<Events::Game::Home>(this, &UiManager::OnHome);
}

// Losing the focus just records that a pause is due; the pause comes when the focus returns. A
// scale of 0 means that time already stands still, and typing is left out as well, so neither
// leads to a pause.
void UiManager::OnAppFocus(bool focused) {
    if (focused) {
        // The exchange clears the flag before the event goes out, so one loss of focus gives at
        // most one pause.
        if (std::exchange(shouldPauseAfterFocus, false)) EventManager::Call<Events::Game::Pause>();
    } else if (Time::Scale() > 0 && GameManager::Instance().IsPlaying() && !Engine::Input().IsTyping()) {
        // Not a run that has yet to begin, whose start would undo the pause and leave the menu, nor one that is over.
        shouldPauseAfterFocus = true;
    }
}

// The base has just stopped every routine, so a result screen that was still waiting is dropped.
void UiManager::OnCoreInit() {
    // Cleared here and not in OnGameInit, so it holds from the win until the next core init.
    levelOver = false;
    stackables.Restart(canvas->Object().Get<CanvasGroup>("StackablesBackground"));
}

void UiManager::OnUiInit() {
    Hide<InGameMenu>(false, false);
    Show<MainMenu>(false, true);
}

void UiManager::OnGameInit() {
    Hide<MainMenu>(false, true);
    Ui::MakeInvisible(Get<WarningGroup>()->Group());
    // A loss of focus in the previous run must not pause this one.
    shouldPauseAfterFocus = false;
    reviveUsed = false;
    // What was open before the run, for CanShowRevive to compare with at its end.
    evolveWasUnlocked = UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME);
    shopWasUnlocked = UnlockManager::IsUnlocked(Unlockable::SHOP);
}

void UiManager::OnRunStart() {
    Ui::MakeVisible(Get<InGameMenu>()->Group());
    Show<GemBar>(true, true);
    // The last run may have ended in a boss fight with its bar still up.
    Hide<BossBar>(true, true);
    Show<KillGroup>(true, true);
    Show<CoinGroup>(true, true);
    Show<TimerText>(true, true);
}

void UiManager::OnFail() {
    Hide<InGameMenu>(true, false);
    Hide<GemBar>(true, false);
    // The offer comes after 0.75 seconds and the plain defeat after 1. Both waits use the same
    // handle, so a win in that time stops either one.
    if (CanShowRevive())
        pendingDefeat = StartRoutine(ShowAfter<ReviveMenu>(REVIVE_OFFER_DELAY));
    else
        pendingDefeat = StartRoutine(ShowAfter<DefeatMenu>(DEFEAT_DELAY));
}

void UiManager::OnWin() {
    pendingDefeat.Stop(); // the hero may have fallen while the final boss was dying
    levelOver = true;
    Hide<InGameMenu>(true, false);
    PlayFlash();
    ShowWinMenu();
}

void UiManager::OnRevive() {
    // One revive a run: OnGameInit clears this for the next.
    reviveUsed = true;
    Show<InGameMenu>(true, false);
    // In a boss fight the boss bar has the gem bar's place.
    if (!StoryManager::Instance().IsBossActive()) Show<GemBar>(true, false);
}

void UiManager::OnHome() {
    // Leaving a run must not carry a stopped or slowed clock into the menus.
    Time::SetScale(1);
    Hide<PauseMenu>(false, true, PAUSE_FADE_SPEED);
}

bool UiManager::CanShowRevive() const {
    // A run that has unlocked a feature ends here, so that the player goes and sees it.
    const bool unlockedFeature = (UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME) && !evolveWasUnlocked) ||
                                 (UnlockManager::IsUnlocked(Unlockable::SHOP) && !shopWasUnlocked);
    // An offer needs a way to pay for it, an ad that is ready or enough gems. If the shop was
    // locked at the start and is open now, unlockedFeature is true and there is no offer even with
    // both at hand.
    return !unlockedFeature && !reviveUsed && (AdManager::IsRewardedAdReady() || ReviveMenu::CanPayGems());
}

void UiManager::PlayFlash() {
    CanvasGroup& flash = Get<Flash>()->Group();
    // The flash has to be active before it can fade, and it is switched off again at the end:
    // alpha runs from 0.75 to 0 in 0.3 real seconds.
    flash.Object().SetActive(true);
    flash.SetAlpha(FLASH_ALPHA);
    Tween::Fade(flash, 0, FLASH_DURATION).Linear().RealTime().OnComplete([&flash] { flash.Object().SetActive(false); });
}
