// One row of the pass screen: a stage's number on the pipe that runs down the list, or the chest of the extra reward
// at its end.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/battle_pass_ui_data.h"

class BattlePassRow final : public Component {
public:
    NESTED_ENUM(RowIndexState, FIRST = 0, MIDDLE = 1, LAST = 2);

    void Init();
    // `level` is the stage's number; `unlocked`: the pass XP has reached it.
    void InitRegular(const BattlePassStageUiData& data, int level, RowIndexState indexState, bool unlocked);
    void InitChest(const BattlePassExtraRewardUiData& data);
    static void SetActive(SceneObject& target, bool active);

private:
    bool initialized = false;
    Ref<SceneObject> regular;
    Ref<SceneObject> chest;
};
