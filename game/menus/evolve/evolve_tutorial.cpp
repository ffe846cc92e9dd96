#include "game/menus/evolve/evolve_tutorial.h"

#include "engine/core/format.h"
#include "game/menus/evolve/evolve_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/unlock_manager.h"

namespace {

constexpr int PRIORITY = 4;

void HoldPageStill(bool still) {
    EvolveMenu::Instance().SetScrollsLocked(still);
    EvolveMenu::Instance().SetIgnoreBackgroundPress(still);
}

// With the first node bought there is nothing to teach, and the page opens far from it.
bool IsDue() {
    return UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME) &&
           EvolveManager::Instance().GetEvolveRegularLevel() == 0;
}

void Begin() {
    HoldPageStill(true);
    UiManager::Instance().PrepareForMainMenuTutorial();
}

} // namespace

void AddEvolveTutorial(int rowCount) {
    using Step = MenuTutorial::Step;
    const std::string tree = "Canvas/MainMenu/Menus/EvolveMenu/Scroll View/Viewport/Content";
    std::vector<Step> steps = {
        Step::Press(Step::Type::FOCUSED, "Canvas/MainMenu/BottomBar/Buttons/EvolveButton/Contents/IconParent", Begin),
        Step::Press(Step::Type::UNFOCUSED, Format("{0}/{1}/Odd/Regular/1", tree, rowCount - 1)),
        Step::Press(Step::Type::UNFOCUSED, tree + "/InfoSlider/Mask/Slider/BuyButton", {},
                    [] { HoldPageStill(false); }),
    };
    UiTutorialManager::Instance().AddTutorial("evolve", IsDue, std::move(steps), PRIORITY);
}
