// One chest of a chest bar, with the segment of the bar that leads to it from the chest before. A locked chest shows
// what it holds when pressed, a claimable one glows and claims, an open one rests.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/daily_reward_ui_data.h"
#include "game/data/ui/mission_ui_data.h"

class Button;
class RectTransform;
class Text;

class ChestBarGroup final : public Component {
public:
    static constexpr float WIDTH_OFFSET = 15.525f; // how far the fill runs on under the chest

    void Describe(Fields& fields) override;

    // `fraction` of the segment is filled: 1 once the chest is reached, below 0 while the chest before is still ahead.
    void Init(const DailyRewardChestItemUiData& data, float fraction);
    // A mission group's chest, by its points.
    void Init(const MissionChestItemUiData& data, float fraction, MissionPlace place);
    int Index() const { return index; }

private:
    void Find();
    // What every form shows: the requirement, the chest's state and how much of the segment is filled.
    void Show(int requirement, bool glowing, bool claimed, float fraction);
    void OnDailyClaimPressed();
    void OnDailyPreviewPressed();
    void OnMissionClaimPressed();
    void OnMissionPreviewPressed();

    int index = 0; // the place that the login event puts its chests by
    float widthOffset = WIDTH_OFFSET;
    DailyRewardChestItemUiData dailyRewardChestItemUiData;
    MissionChestItemUiData missionChestItemUiData;
    MissionPlace place = MissionPlace::DAILY; // of the mission group
    Ref<Text> xpText;
    Ref<SceneObject> glow;
    Ref<SceneObject> chestOpen;
    Ref<SceneObject> chestClosed;
    Ref<RectTransform> bar;
    Ref<RectTransform> fill;
    float maxWidth = 0;
};
