// The missions screen: the daily and weekly missions, each with its chest bar and the time to their next window, and
// the achievements. It keeps nothing of its own: every tab is rebuilt from a fresh snapshot whenever its group changes,
// also while the screen is hidden, so its badges are right when it opens.
#pragma once

#include "engine/core/date_time.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_element.h"
#include "game/data/events/mission_events.h"
#include "game/data/ui/mission_ui_data.h"

class RewardBar;

class MissionMenu final : public UiElement, public Singleton<MissionMenu> {
public:
    NESTED_ENUM(State, DAILIES = 0, WEEKLIES = 1, ACHIEVEMENTS = 2);

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

    void OnDailiesButtonPressed() { SelectTab(State::DAILIES); }
    void OnWeekliesButtonPressed() { SelectTab(State::WEEKLIES); }
    void OnAchievementsButtonPressed() { SelectTab(State::ACHIEVEMENTS); }
    void OnClosedPressed();
    void OnRewardBackgroundClicked();

    // The chest bar of the daily or the weekly tab. Throws for another place.
    RewardBar& GetRewardBar(MissionPlace place) const;
    // When the daily or weekly window ends, as the last snapshot says. Throws for another place.
    DateTime GetResetDateTime(MissionPlace place) const;
    SceneObject& GetRewardPreviewBackground() const { return *rewardBackground; }
    State GetTabState() const { return state; }

private:
    void Start() override;
    void SelectTab(State tab);
    void Rebuild(State tab);
    void OnMissionChanged(const Events::Game::MissionChanged& change);
    Routine ResetScrolls();
    SceneObject& PanelOf(State tab) const;
    MissionUiData& DataOf(State tab);

    MissionUiData dailiesData;
    MissionUiData weekliesData;
    MissionUiData achievementsData;
    Ref<SceneObject> rewardBackground;
    State state = State::DAILIES;
};
