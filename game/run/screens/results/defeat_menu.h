// The screen of a lost run, with the time survived beside the best so far.
#pragma once

#include "game/data/ui/run_result_ui_data.h"
#include "game/run/screens/results/result_menu.h"

class DefeatMenu final : public ResultMenu {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

private:
    Routine Reveal(GameDefeatUiData data);

    Ref<SceneObject> newRecordText;
    Ref<Text> timeText;
    Ref<SceneObject> bestTimeRow;
    Ref<Text> bestTime;
};
