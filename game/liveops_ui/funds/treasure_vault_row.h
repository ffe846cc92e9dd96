// One stage of the growth fund: its account level on the pipe that runs down the list, and a reward of each pack.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/growth_fund_ui_data.h"

class TreasureVaultRow final : public Component {
public:
    NESTED_ENUM(RowIndexState, FIRST = 0, MIDDLE = 1, LAST = 2);

    void Describe(Fields& fields) override;
    void Init() { initialized = true; }
    // `unlocked`: the account level reaches the stage; `topPipeCut`: the first stage that it does not.
    void Init(const GrowthFundStageUiData& stage, int level, RowIndexState indexState, bool unlocked, bool topPipeCut);

    void OnFreeClicked();
    void OnRegularClicked();
    void OnAdvancedClicked();

private:
    bool initialized = false;
    GrowthFundStageUiData data;
    // Palettes of the buttons' faces
    std::string freeClaimableSprite = "free";
    std::string freeClaimedSprite = "disabled";
    std::string regularClaimableSprite = "secondary";
    std::string regularClaimedSprite = "disabled";
    std::string advancedClaimableSprite = "excellent";
    std::string advancedClaimedSprite = "disabled";
    std::string lockedSprite = "control";
};
