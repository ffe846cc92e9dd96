/*
 * Ties each tab button to its row in TABS, which says what unlocks it, which badge it wears and
 * when that badge pulses. Events of the player's progress only raise a flag, and the
 * KeepBadgesCurrent routine lowers it and works out the badges again, so a burst of events costs a
 * single pass. The locks do not wait for the routine. Init must come before the other calls that
 * touch the buttons, since it gathers them on its first run.
 */
#include "game/menus/main/main_menu_bottom_bar.h"

#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/progression_events.h"
#include "game/data/events/user_events.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/menus/main/main_menu_bottom_bar_button.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/tutorials/player_hand_holding_manager.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(MainMenuBottomBar);

namespace {

using Kind = UiNotification::Notification;

constexpr float BADGE_CHECK_INTERVAL = 0.3f; // real seconds

// Shows one badge at a time, by precedence: better equipment hides a possible upgrade, and an
// upgrade hides a possible merge.
Kind EquipmentBadge() {
    const EquipmentManager& equipment = EquipmentManager::Instance();
    if (equipment.IsAnyBetterEquipmentAvailableForEquippedItems(true)) return Kind::EQUIPMENT;
    if (equipment.IsAnyUpgradePossibleForEquippedItems()) return Kind::UPGRADE;
    return equipment.IsAnyMergePossible() ? Kind::DEFAULT : Kind::NONE;
}

Kind ShopBadge() {
    return ShopManager::Instance().IsAnyFreeItemAvailable() ? Kind::DEFAULT : Kind::NONE;
}

Kind TrialsBadge() {
    return TrialManager::Instance().IsAnyUnclaimedRewardAvailable() ? Kind::DEFAULT : Kind::NONE;
}

Kind EvolveBadge() {
    return EvolveManager::Instance().IsRegularEvolvePossible() ? Kind::UPGRADE : Kind::NONE;
}

struct TabRules {
    const char* feature = nullptr; // that unlocks it
    Kind (*badge)() = nullptr;
    bool (*isInsistent)() = nullptr; // whether its badge pulses
};

// Indexed by Tab, so the rows must keep its order. The empty row is BATTLE, which has no feature
// to unlock it and no badge. TRIALS leaves out isInsistent, so its badge does not pulse.
constexpr TabRules TABS[] = {
    {ShopManager::UNLOCKABLE_NAME, ShopBadge, PlayerHandHoldingManager::ShouldForceShop},
    {EquipmentManager::UNLOCKABLE_NAME, EquipmentBadge, PlayerHandHoldingManager::ShouldForceEquipmentMenu},
    {},
    {TrialManager::UNLOCKABLE_NAME, TrialsBadge},
    {EvolveManager::UNLOCKABLE_NAME, EvolveBadge, PlayerHandHoldingManager::ShouldForceEvolve},
};

void SetButtonNotification(const MainMenuBottomBarButton& button, const TabRules& rules) {
    const Kind kind = rules.badge ? rules.badge() : Kind::NONE;
    button.GetNotification().SetNotification(kind, kind != Kind::NONE && rules.isInsistent && rules.isInsistent());
}

} // namespace

void MainMenuBottomBar::Init() {
    // Ends the routine of the previous show; otherwise one more would run beside it each time the
    // menu returns.
    StopAllRoutines();
    if (buttons.empty()) InitFirstTime();
    UpdateButtonsLock();
    QueueUpdateButtonsNotification();
    StartRoutine(KeepBadgesCurrent());
}

void MainMenuBottomBar::OnButtonPressed(Tab tab) {
    const MainMenuBottomBarButton& pressed = *buttons.at(tab);
    if (pressed.IsLocked()) return;
    // SetActive ignores a button whose state stays the same, so at most two buttons animate: the
    // one let go and the one selected.
    for (const auto& button : buttons) button->SetActive(button.Get() == &pressed);
}

void MainMenuBottomBar::UpdateButtonsLock() {
    for (size_t tab = 0; tab < std::size(TABS); ++tab)
        buttons.at(tab)->SetLocked(TABS[tab].feature && !UnlockManager::IsUnlocked(TABS[tab].feature));
}

template <class... Event>
void MainMenuBottomBar::RefreshBadgesOn() {
    (EventManager::AddListener<Event>(this, &MainMenuBottomBar::QueueUpdateButtonsNotification), ...);
}

void MainMenuBottomBar::InitFirstTime() {
    // From here on the buttons are indexed by Tab, so the search has to find them in that order:
    // shop, equipment, battle, trials, evolve.
    for (auto* button : Object().FindAllInChildren<MainMenuBottomBarButton>()) buttons.emplace_back(button);
    // Agrees with the main menu's START_STATE.
    OnButtonPressed(BATTLE);

    using namespace Events;
    EventManager::AddListener<Game::UnlockableUnlocked>(this, &MainMenuBottomBar::UpdateButtonsLock);
    RefreshBadgesOn<Game::UnlockableUnlocked, User::LevelChange, User::XpChange, User::CoinChange, User::GemChange,
                    Game::EquipmentsChanged, Game::Evolved, Monetization::Purchased, Game::BlueprintsChanged,
                    Game::ShopChanged>();
}

Routine MainMenuBottomBar::KeepBadgesCurrent() {
    for (;;) {
        // The flag is lowered before the pass, which spreads over several frames. A change that
        // arrives meanwhile raises it again and brings another pass after the interval, so it is
        // not lost.
        if (std::exchange(shouldUpdateNotifications, false)) {
            for (size_t tab = 0; tab < std::size(TABS); ++tab) {
                SetButtonNotification(*buttons[tab], TABS[tab]);
                co_await NextFrame();
            }
        }
        co_await RealSeconds(BADGE_CHECK_INTERVAL);
    }
}
