// The screen between runs: the tab pages, the bars round them, and three layers of secondary menus. It keeps the
// current tab, also through a run. data/screens/menus/0_main_menu.xml says which folders fill it.
#pragma once

#include "game/data/ui/shop_ui_data.h"

#include "engine/core/enum.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"

class MainMenuBottomBar;
class MainMenuSection;
class MainMenuTopBar;

class MainMenu final : public UiElement, public Singleton<MainMenu> {
public:
    // MISSION has no page.
    NESTED_ENUM(State, BATTLE = 0, EQUIPMENT = 1, EQUIPMENT_MERGE = 2, EVOLVE = 3, SHOP = 4, TRIALS = 5, MISSION = 6);
    static constexpr State START_STATE = State::BATTLE;

    void Describe(Fields& fields) override;
    void OnShow() override;

    State GetState() const { return state; }
    // Closes the secondary menus and switches the tab, locked or not. The current tab hears a second press instead.
    void SetState(State newState);

    // The tab buttons. A locked one says how it is unlocked.
    void OnBattlePressed() { SetState(State::BATTLE); }
    void OnEquipmentPressed();
    void OnEquipmentMergePressed() { SetState(State::EQUIPMENT_MERGE); }
    void OnEvolvePressed();
    void OnShopPressed();
    // Switches to the shop, scrolled to a section whose title shines. The shop must be unlocked.
    void OpenShop(ShopSection section);
    void OnTrialsPressed();

private:
    void OnCreate() override;
    void HideSecondaryMenus() const;
    void UpdateMenusVisibility() const;
    void ForceUpdateMenus() const;
    MainMenuSection* CurrentPage() const;

    State state = START_STATE;
    std::vector<Ref<MainMenuSection>> pages; // by state
    Ref<MainMenuTopBar> topBar;
    Ref<MainMenuBottomBar> bottomBar;
    // The layers of secondary menus
    Ref<SceneObject> middleMenus;
    Ref<SceneObject> topMenus;
    Ref<SceneObject> overlayMenus;
};
