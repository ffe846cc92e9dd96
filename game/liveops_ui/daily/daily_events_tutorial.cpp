/*
 * Registers a two-step menu tutorial under the key "daily-event": a press on the daily events
 * button, then one on the gold planet panel's button. The unlock test is a lambda, so it is
 * evaluated when called, not at registration.
 */
#include "game/liveops_ui/daily/daily_events_tutorial.h"

#include "game/liveops/daily/daily_events_manager.h"
#include "game/menus/tutorials/ui_tutorial_manager.h"
#include "game/progression/unlock_manager.h"

namespace {

constexpr int PRIORITY = 1;

} // namespace

void AddDailyEventsTutorial() {
    using Step = MenuTutorial::Step;
    std::vector<Step> steps = {
        Step::Press(Step::Type::FOCUSED, DailyEventsManager::BUTTON),
        Step::Press(Step::Type::FOCUSED,
                    "Canvas/MainMenu/MiddleMenus/DailyEventsMenu/Scroll View/Viewport/Content/GoldPlanetPanel/Button"),
    };
    UiTutorialManager::Instance().AddTutorial(
        "daily-event", [] { return UnlockManager::IsUnlocked(DailyEventsManager::UNLOCKABLE_NAME); }, std::move(steps),
        PRIORITY);
}
