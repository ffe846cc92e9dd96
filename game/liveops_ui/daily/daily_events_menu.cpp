/*
 * Shows the daily events from a copy of the manager's record and starts a gold planet run from the
 * button. SetData is the one place that fetches the record and writes the texts, and both OnShow
 * and the DailyEventsChanged listener lead to it. The button handler looks at the copy first and
 * then asks GoldPlanetManager, so a run needs the consent of both.
 */
#include "game/liveops_ui/daily/daily_events_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/daily/daily_events_manager.h"
#include "game/liveops_ui/rewards/reward_ui_item.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/gold_planet_manager.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(DailyEventsMenu);

void DailyEventsMenu::Describe(Fields& fields) {
    fields.Bind("goldPlanetNotification", goldPlanetNotification);
    fields.Bind("goldPlanetNotificationCountText", goldPlanetNotificationCountText);
    fields.Bind("goldPlanetChallengesLeftText", goldPlanetChallengesLeftText);
    fields.Bind("goldPlanetButton", goldPlanetButton);
    fields.Bind("timeLeftText", timeLeftText);
    fields.Action("OnGoldPlanetButtonPressed", this, &DailyEventsMenu::OnGoldPlanetButtonPressed);
    fields.Action("OnBackPressed", this, &DailyEventsMenu::OnBackPressed);
}

void DailyEventsMenu::OnCreate() {
    // Listening starts at creation, so the event can reach SetData before the first show. SetData
    // therefore does its one-time setup of the coin item itself instead of leaving it to OnShow.
    EventManager::AddListener<Events::Game::DailyEventsChanged>(this, &DailyEventsMenu::SetData);
}

void DailyEventsMenu::OnShow() {
    SetData();
}

void DailyEventsMenu::SetData() {
    // The panel shows the kind of its reward, plain coins.
    if (!std::exchange(initialized, true))
        Object().Get<IRewardUiItem>("Scroll View/Viewport/Content/GoldPlanetPanel/CoinItem").Init(CoinItem(1, false));
    // The whole record is replaced at once, so the count on the screen and the count that the
    // button checks come from the same fetch.
    dailyEventsUiData = DailyEventsManager::Instance().GetDailyEventsUiData();

    const int left = dailyEventsUiData.goldPlanetUiData.challengesLeftCount;
    goldPlanetChallengesLeftText->SetText(Format("Challenges left: {0}", left));
    goldPlanetNotificationCountText->SetText(std::to_string(left));
    // The lock and the notification are opposites: 0 left shows the lock and hides the
    // notification, 3 left does the reverse. The button is not disabled here, so a press at 0
    // still reaches the handler and its toast.
    goldPlanetButton->Object().Child("Lock").SetActive(left <= 0);
    goldPlanetNotification->SetActive(left > 0);
    // Set at each refresh only: it does not count down while the screen stays open.
    timeLeftText->SetText("Today's event ends: " +
                          GameUtils::TimespanToString(dailyEventsUiData.resetDateTime - GameDateTime::UtcNow()));
}

void DailyEventsMenu::OnGoldPlanetButtonPressed() {
    if (dailyEventsUiData.goldPlanetUiData.challengesLeftCount <= 0) {
        UiManager::Instance().ShowToastMessage("No chances left for today!");
        return;
    }
    // The count above dates from the last refresh, so the manager is asked again right before the
    // run starts. If it has no challenge left, the press does nothing.
    if (GoldPlanetManager::Instance().IsAnyChallengeLeft())
        GameManager::Instance().StartGame(GameMode::GOLD_PLANET, 0, 0, true);
}

void DailyEventsMenu::OnBackPressed() {
    UiManager::Instance().Hide<DailyEventsMenu>(false, true);
}
