// The seasons of the pass: their dates, their stages with one reward on each of the three tracks, the reward that
// repeats past the last stage, and the offers that raise the owned pass.
#pragma once

#include "engine/core/date_time.h"
#include "game/data/items/item_type.h"
#include "game/data/liveops/fund_types.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct BattlePassConfig {
    struct SeasonStage {
        int requiredBattlePassXp = 0; // pass XP that reaches the stage
        ItemTypeCount free;
        ItemTypeCount basic;
        ItemTypeCount premium;

        // Null for a value that is no track.
        const ItemTypeCount* GetReward(BattlePassType type) const;
    };

    // Claimable once more for every further `requiredBattlePassXp` past the last stage.
    struct SeasonExtraReward {
        int maxAttempts = 0;
        std::string description;
        int requiredBattlePassXp = 0;
        ItemTypeCount free;
        ItemTypeCount basic;
        ItemTypeCount premium;

        const ItemTypeCount* GetReward(BattlePassType type) const;
    };

    struct Season {
        int number = 0;
        std::string name;
        std::string description;
        std::string background;       // icon
        std::string buttonBackground; // icon of the home screen's button
        std::string startDateString;  // "yyyy-MM-dd"
        std::string endDateString;
        std::vector<SeasonStage> stages;
        SeasonExtraReward extraReward;
        DateTime startDate; // midnight UTC of the start day, inclusive
        DateTime endDate;   // midnight UTC of the end day, exclusive
    };

    struct Pass {
        BattlePassType type = BattlePassType::FREE;
        std::string name;
        std::string sprite; // icon
    };

    std::vector<Season> seasons;
    std::vector<Pass> passes;
    int battlePassXpPrice = 0;             // gems for each missing XP point
    std::vector<BattlePassType> passOrder; // lowest rank first
    std::string basicProductId;
    std::string premiumProductId;
    std::string upgradeToPremiumProductId;
    std::map<BattlePassType, Pass> passesDictionary;

    // The contents of config/battle-pass.json, loaded and checked on first use.
    static const BattlePassConfig& Get();
    static BattlePassConfig Read(const DataNode& node);

    // The season in force at the game's UTC time, or null.
    const Season* GetCurrentSeason() const;
    const Season* GetSeason(DateTime currentDate) const;
    // Null, silently, for a number that no season has.
    const Season* GetSeason(int number) const;
    // Null after an error.
    const Pass* GetPass(BattlePassType type) const;
};
