/*
 * Runs the tabs as a small state machine. The button handlers of the lockable tabs check the
 * unlock, then SetState closes the secondary menus, moves the bottom bar's selection and shows the
 * one page that matches the state. The pages are gathered in OnCreate, in the order of the State
 * values, and are indexed by that value from then on. OnShow refreshes the bars and the current
 * page when the screen comes back, and leaves the state as it was.
 */
#include "game/menus/main/main_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/shop/shop_menu.h"
#include "game/menus/main/main_menu_bottom_bar.h"
#include "game/menus/main/main_menu_section.h"
#include "game/menus/main/main_menu_top_bar.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/unlock_manager.h"

REGISTER_COMPONENT(MainMenu);

namespace {

using State = MainMenu::State;
using Tab = MainMenuBottomBar::Tab;

// In the order of the states.
constexpr std::array PAGE_PATHS{"Menus/BattleMenu", "Menus/EquipmentMenu", "OverlayMenus/EquipmentMergeMenu",
                                "Menus/EvolveMenu", "Menus/ShopMenu",      "Menus/TrialsMenu"};

// The merge page and MISSION have no button of their own, so they give nothing, and the bar keeps
// the selection it had.
std::optional<Tab> TabOf(State state) {
    switch (state) {
    case State::BATTLE: return Tab::BATTLE;
    case State::EQUIPMENT: return Tab::EQUIPMENT;
    case State::EVOLVE: return Tab::EVOLVE;
    case State::SHOP: return Tab::SHOP;
    case State::TRIALS: return Tab::TRIALS;
    default: return std::nullopt;
    }
}

void ShowToast(std::string_view key, std::string_view fallback) {
    UiManager::Instance().ShowRefusal(LocalizationUtils::GetLocalizedString("Messages", key, fallback));
}

} // namespace

void MainMenu::Describe(Fields& fields) {
    fields.Bind("topBar", topBar);
    fields.Bind("bottomBar", bottomBar);
    fields.Bind("middleMenus", middleMenus);
    fields.Bind("topMenus", topMenus);
    fields.Bind("overlayMenus", overlayMenus);
    fields.Action("OnBattlePressed", this, &MainMenu::OnBattlePressed);
    fields.Action("OnEquipmentPressed", this, &MainMenu::OnEquipmentPressed);
    fields.Action("OnEquipmentMergePressed", this, &MainMenu::OnEquipmentMergePressed);
    fields.Action("OnEvolvePressed", this, &MainMenu::OnEvolvePressed);
    fields.Action("OnShopPressed", this, &MainMenu::OnShopPressed);
    fields.Action("OnTrialsPressed", this, &MainMenu::OnTrialsPressed);
}

void MainMenu::OnCreate() {
    // The position in the list is the state's number: SHOP is 4, so the shop's path must stay the
    // fifth.
    for (const char* path : PAGE_PATHS) pages.emplace_back(Object().Get<MainMenuSection>(path))->Init();
}

void MainMenu::OnShow() {
    topBar->OnMainMenuShow();
    bottomBar->Init();
    ForceUpdateMenus();
}

// A page that never left the view must be told to refresh; one that comes into it does so by itself.
void MainMenu::ForceUpdateMenus() const {
    // IsShowing is read before the visibility is updated. A page that is about to come into view
    // therefore gets false here, and its OnShow runs once, from SetShowing, and not twice.
    if (MainMenuSection* page = CurrentPage()) page->ForceUpdateData(page->IsShowing());
    UpdateMenusVisibility();
}

void MainMenu::SetState(State newState) {
    HideSecondaryMenus();
    // The exchange stores the new state and gives the old one. SHOP pressed on SHOP ends here with
    // OnSecondPress, while SHOP pressed on BATTLE goes on to switch. The secondary menus are
    // closed in both cases.
    if (std::exchange(state, newState) == newState) {
        if (MainMenuSection* page = CurrentPage()) page->OnSecondPress();
        return;
    }
    if (const auto tab = TabOf(state)) bottomBar->OnButtonPressed(*tab);
    UpdateMenusVisibility();
}

void MainMenu::OnEquipmentPressed() {
    if (UnlockManager::IsUnlocked(EquipmentManager::UNLOCKABLE_NAME)) return SetState(State::EQUIPMENT);
    ShowToast("toast.unlock-equipment", "Get your first equipment to unlock Equipment Menu!");
}

void MainMenu::OnEvolvePressed() {
    if (UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME)) return SetState(State::EVOLVE);
    ShowToast("toast.unlock-evolve", "Win or lose in Ch.1 to unlock Evolve!");
}

void MainMenu::OnShopPressed() {
    if (UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME)) return SetState(State::SHOP);
    ShowToast("toast.unlock-shop", "Survive 6m in Ch.1 to unlock Shop!");
}

void MainMenu::OpenShop(ShopSection section) {
    VDebug::Assert(UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME), "Shop is not yet unlocked");
    // The switch comes before GoTo, because a page that comes into view restores its last scroll
    // position, which would undo a scroll made earlier.
    SetState(State::SHOP);
    ShopMenu::Instance().GoTo(section, true);
}

void MainMenu::OnTrialsPressed() {
    if (UnlockManager::IsUnlocked(TrialManager::UNLOCKABLE_NAME)) return SetState(State::TRIALS);
    ShowToast("toast.unlock-challenges", "Clear Ch.2 to unlock Challenges!");
}

// By their groups alone: they are not told, and stay on the UI manager's stack. A page among them follows the state.
void MainMenu::HideSecondaryMenus() const {
    for (const Ref<SceneObject>& layer : {middleMenus, topMenus, overlayMenus}) {
        for (const SceneObject* menu : layer->Children()) {
            // The search for a MainMenuSection spares the merge page, which lies under
            // OverlayMenus by its path but is shown and hidden with the other pages.
            if (Ui::IsActive(*menu) && !menu->Find<MainMenuSection>()) Ui::Hide(menu->Get<CanvasGroup>(), false, true);
        }
    }
}

void MainMenu::UpdateMenusVisibility() const {
    // Every page is told, even if nothing changes for it, as SetShowing calls OnShow and OnHide
    // only on a real change. In MISSION the current page is null, so all of them hide.
    for (const Ref<MainMenuSection>& page : pages) page->SetShowing(page.Get() == CurrentPage());
}

MainMenuSection* MainMenu::CurrentPage() const {
    // MISSION is 6, one past the last index of the six pages, and at() would throw on it.
    return state == State::MISSION ? nullptr : pages.at(size_t(state)).Get();
}
