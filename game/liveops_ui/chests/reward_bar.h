// A row of milestone chests on a bar that fills toward them, with a counter of the progress and a bubble that shows
// what a chest holds before it can be claimed. It holds no state of its own: its chests call the actions of the record
// that filled them.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/items/item.h"
#include "game/data/ui/daily_reward_ui_data.h"
#include "game/data/ui/mission_ui_data.h"

class ChestBarGroup;
class MissionChestRewardPreview;
class Text;

class RewardBar final : public Component {
public:
    // The chests of the daily rewards' ten-day window, by day.
    void SetRewardBar(const DailyRewardChestsUiData& chests);
    // The chests of a mission group, by its points.
    void SetRewardBar(const MissionChestsUiData& chests, MissionPlace place);
    // Shows the time to the group's next window, every second while the bar shows; one timer runs at a time.
    void SetRewardTimer(MissionPlace place);

    // `rewardBackground`, if any, is put behind the bubble to catch the taps beside it.
    void ShowRewardPreview(const ItemList& rewards, Vec3 pointerPosition, SceneObject* rewardBackground);
    void CloseRewardPreView();
    void SetObtainedXp(int obtained);

    // 1 once `obtained` has passed `maxValue`; else the share of the way from `minValue`, which may be negative.
    static float GetChestBarPercentage(float minValue, float maxValue, float obtained);

private:
    void Init();
    // Shows a slot for each of `chestCount` chests, as far as the slots go, and says how many there are.
    int ActivateSlots(int chestCount);
    MissionChestRewardPreview& Preview();
    Routine ShowRefreshTime(MissionPlace place);

    bool initialized = false;
    Ref<SceneObject> chestBarGroup;
    Ref<Text> timerText;
    std::vector<Ref<ChestBarGroup>> chestBars; // in child order
    Ref<MissionChestRewardPreview> rewardPreview;
    RoutineHandle timer;
};
