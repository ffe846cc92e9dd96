/*
 * Translates requests from the account side into calls on UiManager, so that side needs no
 * knowledge of the menu classes. Open and Close register and withdraw the single instance. Most
 * methods simply forward; the choices made here are which class belongs to a pop-up, which
 * tutorial to a tour, and where rewards come from if nobody says. Apart from AddTour, the
 * overrides reach for UiManager directly, so they may be called only once it exists.
 */
#include "game/menus/shell/menu_screens.h"

#include "engine/core/app_static.h"
#include "engine/scene/scene_object.h"
#include "game/liveops_ui/daily/daily_events_tutorial.h"
#include "game/liveops_ui/patrol/patrol_tutorial.h"
#include "game/liveops_ui/shop/shop_tutorial.h"
#include "game/menus/equipment/equipment_tutorial.h"
#include "game/menus/evolve/evolve_tutorial.h"
#include "game/menus/popups/app_update_dialog.h"
#include "game/menus/popups/chapter_unlock_menu.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/popups/unlock_menu.h"
#include "game/menus/shell/ui_manager.h"

namespace {

AppStatic<MenuScreens> screens;

// Looked up on each call and not stored, because the screens are opened before UiManager has
// joined.
UiManager& Menus() {
    return UiManager::Instance();
}

template <class T>
void Queue(PopUpRequest& request) {
    Menus().ShowStackable<T>(std::move(request.data), request.priority, std::move(request.shown),
                             request.maxCountShownBefore);
}

} // namespace

void MenuScreens::Open() {
    AccountScreens::Open(*screens);
}

void MenuScreens::Close() {
    AccountScreens::Close(*screens);
}

void MenuScreens::ShowNotice(Notice notice, std::string text) {
    // There is no default, so a new notice does nothing until it gets a case here.
    switch (notice) {
    case Notice::TOAST: return Menus().ShowToastMessage(std::move(text));
    case Notice::MESSAGE_BOX: return Menus().ShowMessage(std::move(text));
    case Notice::LOW_ENERGY: return Menus().ShowLowEnergyToast();
    }
}

void MenuScreens::ShowInsufficientResources(ItemType resource, std::int64_t price) {
    Menus().ShowInsufficientResourcesMenu(resource, price);
}

void MenuScreens::ShowRewards(ItemList rewards, Place place, std::optional<Vec3> source,
                              std::optional<std::string> customTitle) {
    // Without a source the rewards start from the canvas's own position.
    const Vec3 from = source ? *source : Menus().Object().Child("Canvas").Position();
    Menus().ShowRewardMenu(std::move(rewards), place, from, std::move(customTitle));
}

void MenuScreens::ShowCrate(CrateType crateType, ItemList rewards, Place place) {
    Menus().ShowCrateMenu(crateType, std::move(rewards), place);
}

void MenuScreens::QueuePopUp(PopUpRequest request) {
    switch (request.popUp) {
    case PopUp::LEVEL_UP: return Queue<LevelUpMenu>(request);
    case PopUp::CHAPTER_UNLOCK: return Queue<ChapterUnlockMenu>(request);
    case PopUp::UNLOCK: return Queue<UnlockMenu>(request);
    case PopUp::APP_UPDATE: return Queue<AppUpdateDialog>(request);
    // An offer has no class of its own here: the request carries its name, which is passed on in
    // place of a type.
    case PopUp::OFFER:
        return Menus().ShowStackable(std::move(request.offer), std::move(request.data), request.priority,
                                     std::move(request.shown), request.maxCountShownBefore);
    }
}

bool MenuScreens::IsPopUpShowing(std::string_view path) const {
    return Menus().IsStackableActive(path);
}

SceneObject& MenuScreens::FindObject(std::string_view path) const {
    // The path starts at UiManager's object, so a path below the canvas has to begin with
    // "Canvas/".
    return Menus().Object().Child(path);
}

void MenuScreens::SetRunDark(bool dark) {
    // The path repeats the scene's hierarchy. Renaming or moving one of these objects there means
    // changing it here too.
    Menus().Object().Child("Canvas/InGameMenu/Darkness").SetActive(dark);
}

void MenuScreens::AddTour(Tour tour) {
    // Each tour is added by its own feature's function. Like the other switches here, this one
    // ignores a value without a case.
    switch (tour) {
    case Tour::EQUIPMENT: return AddEquipmentTutorial();
    case Tour::EVOLVE: return AddEvolveTutorial();
    case Tour::PATROL: return AddPatrolTutorial();
    case Tour::DAILY_EVENTS: return AddDailyEventsTutorial();
    case Tour::SHOP: return AddShopTutorial();
    }
}
