// One task's row, on the missions screen and on the login event's: what its step pays, how far it has come, and the
// button that claims it or goes where it can be done.
#pragma once

#include "framework/core/pools/reusable_object.h"
#include "game/data/ui/mission_ui_data.h"

class Button;
class RectTransform;
class Text;

class MissionMenuItem final : public ReusableObject {
public:
    void Describe(Fields& fields) override;
    void Init(const MissionTaskItemUiData& data);

    void OnCompletedButtonPressed();
    void OnOnGoingButtonPressed();

    // The share of the bar that a row fills, kept within the bar.
    static float GetFill(int obtained, int required);

private:
    MissionTaskItemUiData missionTaskItemUiData;
    Ref<Text> count;
    Ref<Text> description;
    Ref<Text> barText;
    Ref<Button> completedButton;
    Ref<Button> onGoingButton;
    Ref<RectTransform> fill;
    Ref<RectTransform> fillSize;
};
