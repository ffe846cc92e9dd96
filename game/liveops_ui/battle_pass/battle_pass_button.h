// The home screen's pass button: the season, the pass level and a bar of cells toward the next stage.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/battle_pass_ui_data.h"

#include <optional>

class BattlePassButton final : public Component {
public:
    void Init();
    void OnChanged();
    // The share of the way from the last stage reached to the next, 0 to 1.
    static float FillOf(const BattlePassIconUiData& data);

private:
    void Start() override;
    void UpdateUi();

    std::optional<BattlePassIconUiData> data;
};
