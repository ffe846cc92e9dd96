// The growth fund, the "Treasure Vault": stages opened by the account level, with one reward in each of three packs.
// The free pack is owned from the start, the other two once their offers are taken; each reward is claimed once.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/growth_fund_ui_data.h"

#include <set>

class GrowthFundManager final : public Component, public Singleton<GrowthFundManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "treasure-vault.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    struct Pack {
        GrowthFundType type = GrowthFundType::FREE;
        bool active = false;        // owned
        std::set<int> claimedItems; // stage indexes; it only grows
    };

    struct GrowthFundSave {
        OrderedMap<GrowthFundType, Pack> packs; // in the order in which their kinds were first met
    };

    // The growth fund's progress is the account level.
    int GetGrowthFundXp() const;
    void AddGrowthFundXp(int amount) const;

    // The claim and the pack only: a stage above the account level in an owned pack is CLAIMABLE here.
    GrowthFundItemState GetItemState(GrowthFundType type, int index) const;
    bool IsAnyClaimPossible() const;
    bool IsPurchased(GrowthFundType type) const;

    GrowthFundUiData GetGrowthFundUiData();
    GrowthFundStageItemUiData GetGrowthFundStageItemUiData(GrowthFundType type, int index);
    // Claims one reward, through the reward screen unless `quiet`. A refusal shows its toast unless `quiet`.
    bool OnItemClicked(GrowthFundType type, int index, bool quiet);
    // Takes the pack's offer.
    void OnPackClicked(GrowthFundType type);
    void CheatClaim();
    void PrintGrowthFundUiData(const GrowthFundUiData& data) const;

private:
    void Start() override;
    void Init();
    void OnChanged() const;
    void SaveAndCall() const;
    void Load();
    void InitFirstTime();
    void UpdateSaveIfConfigChanged();
    void Save() const;

    GrowthFundSave save;
};
