/*
 * Registers a tutorial of up to three presses: the battle tab, the patrol button, then the claim
 * button.
 */
#include "game/liveops_ui/patrol/patrol_tutorial.h"

#include "game/liveops/patrol_manager.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "game/progression/unlock_manager.h"

namespace {

constexpr int PRIORITY = 1;
constexpr float CLAIM_FRAME_DELAY = 0.6f; // real seconds

} // namespace

void AddPatrolTutorial() {
    using Step = MenuTutorial::Step;
    Step toHome = Step::PressTab("BattleButton");
    // The tab step is needed only while the main menu is in some state other than BATTLE.
    toHome.existCondition = [] { return MainMenu::Instance().GetState() != MainMenu::State::BATTLE; };
    std::vector<Step> steps = {
        std::move(toHome),
        Step::Press(Step::Type::FOCUSED, PatrolManager::BUTTON),
        Step::Press(Step::Type::UNFOCUSED, "Canvas/MainMenu/MiddleMenus/PatrolMenu/Panel/ClaimButton"),
    };
    // The claim button springs open with its screen; it is framed once it has.
    steps.back().delay = CLAIM_FRAME_DELAY;
    // Both parts must hold, the unlock and the notification. The lambda captures nothing, so it
    // can be called after this function has returned.
    const auto isDue = [] {
        return UnlockManager::IsUnlocked(PatrolManager::PATROL_UNLOCKABLE_NAME) &&
               PatrolManager::Instance().ShouldShowUiNotification();
    };
    UiTutorialManager::Instance().AddTutorial("patrol", isDue, std::move(steps), PRIORITY);
}
