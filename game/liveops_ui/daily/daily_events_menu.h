// The daily events: today, the gold mine, with the challenges left, a lock when none is, and the time until the
// events reset. It refreshes when it opens and whenever the events change.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/daily_events_ui_data.h"

class Button;
class Text;

class DailyEventsMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    void OnGoldPlanetButtonPressed();
    void OnBackPressed();

private:
    void OnCreate() override;
    void SetData();

    Ref<SceneObject> goldPlanetNotification;
    Ref<Text> goldPlanetNotificationCountText;
    Ref<Text> goldPlanetChallengesLeftText;
    Ref<Button> goldPlanetButton;
    Ref<Text> timeLeftText;
    bool initialized = false;
    DailyEventsUiData dailyEventsUiData;
};
