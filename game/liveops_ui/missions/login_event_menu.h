// The Liftoff Event's screen: a tab for each of its seven days, opened one day after another, the tasks of the chosen
// day, and the chests that the points of all days fill, with the time that the event has left.
#pragma once

#include "engine/core/math.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/events/mission_events.h"
#include "game/data/ui/mission_ui_data.h"

#include <array>

class Image;
class LoginEventTabButton;
class MissionChest;
class ScrollView;
class Text;

class LoginEventMenu final : public UiElement, public Singleton<LoginEventMenu> {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    // Chooses an open day's tab, by its number from 1.
    void SetDay(int dayNumber);
    void OnClosePressed();
    // Not used by the screen's own parts.
    void ShowRewardPreview(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground);

    // The share of the bar that the points fill, each chest owning an equal part of it.
    static float GetBarFill(const MissionChestsUiData& chests);
    int GetCurrentDay() const { return currentDay; }

private:
    void Update() override;
    void FindChildren();
    void UpdateUi();
    void OnMissionChanged(const Events::Game::MissionChanged& change);
    Routine ResetScroll();
    Routine KeepTimerCurrent();

    bool initialized = false;
    StartDaysMissionsUiData data;
    int currentDay = -1;                              // of the chosen tab
    std::vector<Ref<LoginEventTabButton>> tabButtons; // in child order: day 7 first
    // The regular chests, then the final one.
    std::array<Ref<MissionChest>, StartDaysMissionsConfig::CHEST_COUNT> chests;
    bool shouldUpdateMissions = false;
};
