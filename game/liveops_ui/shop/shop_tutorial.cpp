/*
 * Registers a two-step lesson under the shop's unlock condition: press the shop tab, then the
 * regular chest's key button. The key step's first callback scrolls to the crates and locks
 * scrolling, and its second unlocks it.
 */
#include "game/liveops_ui/shop/shop_tutorial.h"

#include "engine/scene/scene_object.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/shop/shop_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "game/progression/unlock_manager.h"

namespace {

constexpr int PRIORITY = 3;
constexpr float KEY_DELAY = 0.5f; // seconds, while the page scrolls to the crates
constexpr const char* PAGE = "Canvas/MainMenu/Menus/ShopMenu";

// Looks the page up at each call, so registering the lesson does not need the page to exist yet.
ShopMenu& Page() {
    return UiManager::Instance().Object().Get<ShopMenu>(PAGE);
}

} // namespace

void AddShopTutorial() {
    using Step = MenuTutorial::Step;
    std::vector<Step> steps = {
        Step::PressTab("ShopButton"),
        Step::Press(
            Step::Type::UNFOCUSED,
            std::string(PAGE) +
                "/Scroll View/Viewport/Content/SupplyCrates/RegularChest/TopStroke/BottomButtons/KeyButton",
            [] {
                Page().GoTo(ShopMenu::Section::SUPPLY_CRATES, false);
                Page().SetScrollsLocked(true);
            },
            [] { Page().SetScrollsLocked(false); }),
    };
    // Applies to the key step, the last in the list, and must be set before the list is moved
    // away.
    steps.back().delay = KEY_DELAY;
    UiTutorialManager::Instance().AddTutorial(
        "shop", [] { return UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME); }, std::move(steps), PRIORITY);
}
