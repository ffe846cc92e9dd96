#include "game/menus/evolve/evolve_tutorial.h"

#include "engine/core/format.h"
#include "engine/ui/widgets/scroll_view.h"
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

bool IsDue() {
    return UnlockManager::IsUnlocked(EvolveManager::UNLOCKABLE_NAME);
}

// A player who lost the record of this tour sees it again, perhaps with the node it points at long bought: then the
// small panel shows, there is nothing to buy, and the tour ends there.
bool IsBuyOffered() {
    return EvolveMenu::Instance().Object().Child("Scroll View/Viewport/Content/InfoSlider").IsActiveSelf();
}

// The page opens at the next node to buy, which for a player far up the tree is far above the first row.
void ShowFirstRow() {
    ScrollView& page = EvolveMenu::Instance().Object().Child("Scroll View").Get<ScrollView>();
    page.StopMotion();
    page.SetVerticalPosition(0);
}

void Begin() {
    HoldPageStill(true);
    UiManager::Instance().PrepareForMainMenuTutorial();
}

} // namespace

void AddEvolveTutorial() {
    const int rowCount = EvolveManager::Instance().GetRowCount();
    using Step = MenuTutorial::Step;
    const std::string tree = "Canvas/MainMenu/Menus/EvolveMenu/Scroll View/Viewport/Content";
    std::vector<Step> steps = {
        Step::Press(Step::Type::FOCUSED, "Canvas/MainMenu/BottomBar/Buttons/EvolveButton/Contents/IconParent", Begin),
        Step::Press(Step::Type::UNFOCUSED, Format("{0}/{1}/Odd/Regular/1", tree, rowCount - 1), ShowFirstRow,
                    [] {
                        if (!IsBuyOffered()) HoldPageStill(false);
                    }),
        Step::Press(Step::Type::UNFOCUSED, tree + "/InfoSlider/Mask/Slider/BuyButton", {},
                    [] { HoldPageStill(false); }),
    };
    steps.back().existCondition = IsBuyOffered;
    UiTutorialManager::Instance().AddTutorial("evolve", IsDue, std::move(steps), PRIORITY);
}
