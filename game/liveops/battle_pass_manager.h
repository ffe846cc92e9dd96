// The seasonal pass. The season in force comes from the configuration by the UTC date; pass XP gathered in it reaches
// stages one after another, each with a reward on the FREE, BASIC and PREMIUM tracks, claimable with a pass that ranks
// at or above the track. Past the last stage an extra reward comes back with every further step of XP. When the season
// changes, whatever was still claimable is granted without a reward screen and a new record begins.
//
// Nothing in the game gives pass XP yet: AddBattlePassXp is the way in, and UiManager::ShowBattlePassMenu the way to
// the screen.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/utils/v_collection.h"
#include "game/data/liveops/battle_pass_config.h"
#include "game/data/ui/battle_pass_ui_data.h"

#include <optional>
#include <utility>

class BattlePassManager final : public Component, public Singleton<BattlePassManager> {
public:
    static constexpr const char* SAVE_FILE_NAME = "battle-pass.bin";
    static constexpr int SAVE_FILE_VERSION = 0;

    using Season = BattlePassConfig::Season;

    // The season record.
    struct BattlePassSave {
        bool active = false; // a season was in force when the record was set up
        int number = 0;      // that season's; 0 when not active
        BattlePassType battlePassType = BattlePassType::FREE;
        int battlePassXp = 0;
        OrderedMap<BattlePassType, std::vector<bool>> claimedItems; // one flag a stage, for each track
        int claimedExtraRewardCount = 0;
    };

    struct Progress {
        int level = 0;      // stages reached
        int currentXp = 0;  // the season's pass XP
        int startXp = 0;    // requirement of the last stage reached
        int requiredXp = 0; // of the next stage, or of the last once all are reached
    };

    void AddBattlePassXp(int amount);
    int GetBattlePassXp() const { return save.battlePassXp; }

    Progress GetProgress(const Season& season) const;
    BattlePassItemState GetItemState(const Season& season, BattlePassType type, int index) const;
    // The state, and the XP toward the next attempt (or the step, once CLAIMABLE or CLAIMED).
    std::pair<BattlePassExtraRewardState, int> GetExtraRewardState(const Season& season) const;
    int GetRemainingXp(const Season& season) const;
    BattlePassUnlockNowDialogUiData GetBattlePassUnlockNowDialogUiData() const;
    bool IsAnyClaimPossible() const;

    // None without a season in force.
    std::optional<BattlePassIconUiData> GetBattlePassIconUiData() const;
    std::optional<BattlePassUiData> GetBattlePassUiData();
    BattlePassStageItemUiData GetBattlePassStageItemUiData(const Season& season, BattlePassType type, int index);
    // What the track still holds: reached stages to claim, and stages not reached yet.
    std::pair<ItemList, ItemList> GetTotalRewards(BattlePassType type) const;

    // Claims one stage reward, through the reward screen unless `quiet`.
    bool OnItemClicked(BattlePassType type, int index, bool quiet);
    // Claims one extra reward.
    bool OnExtraRewardClicked(bool quiet);
    // Takes the offer of that pass.
    void OnPassClicked(BattlePassType type);
    // Writes the screen's record to the log.
    void Test();

    const BattlePassSave& GetSave() const { return save; }

private:
    void Start() override;
    void Init();
    void OnUiPreInit();
    Routine CheckSeason();
    void TimerReset(bool firstTime);
    void OnChanged() const;
    void SaveAndCall() const;
    const Season* SavedSeason() const;
    bool RanksAtOrAbove(BattlePassType owned, BattlePassType type) const;
    // The store's product that takes the pass from the one owned now.
    std::string ProductOf(BattlePassType type) const;
    bool IsClaimed(BattlePassType type, int index) const;
    int ExtraRewardsEarned(const Season& season) const;
    void Load();
    void InitFirstTime();
    void InitSeasonSave();
    void UpdateSaveIfConfigChanged();
    void Save() const;

    BattlePassSave save;
    VCollection::EnumIndex<BattlePassType> rank;
    bool seasonRoutineStarted = false;
};
