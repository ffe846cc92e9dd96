// One of the login event's chests: its requirement, whether it can be opened, and what it holds. The final chest
// shows the piece that it gives in place of chest art.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/mission_ui_data.h"

class MissionChest final : public Component {
public:
    void UpdateUi(const MissionChestItemUiData& shown);
    void OnClicked();
    // The bubble with the contents stays until the next press anywhere.
    void SetInfoShowing(bool showing);

    bool IsEquipment() const { return equipment; }

private:
    void Describe(Fields& fields) override;
    void ShowEquipment();
    void FillInfo();
    Routine HideInfoOnNextPress();

    MissionChestItemUiData data;
    bool initialized = false;
    bool equipment = false; // it gives one piece
};
