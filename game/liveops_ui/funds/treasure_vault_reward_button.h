// One reward of a growth fund stage: its count, its gem or coin, and a pulsing halo while it can be claimed.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "game/data/ui/growth_fund_ui_data.h"

class TreasureVaultRewardButton final : public Component {
public:
    // `locked`: the account level has not reached the stage.
    void Init(const GrowthFundStageItemUiData& data, bool locked);

private:
    Tween haloTween;
};
