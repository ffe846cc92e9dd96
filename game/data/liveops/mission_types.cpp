/*
 * Answers two questions about a mission type from constant tables: how it is shown and counted,
 * and whether the game reports progress for it. Both lookups are linear searches by the type's
 * value, so the order of the rows carries no meaning. The two tables are independent, and a new
 * mission type needs an entry in each before it has a description and counts as reported.
 */
#include "game/data/liveops/mission_types.h"

#include <algorithm>
#include <iterator>

namespace {

using enum MissionType;
using enum MissionTab;
using enum MissionActionType;

// The last column decides how reports combine: after reports of 3 and then 5, a TASK stands at 8
// and a STAT at 5. That is why EVOLVE_LEVEL and EVOLVE_UPGRADE are separate rows although they
// share one text: the first takes the highest value, the second adds up.
constexpr MissionTypeData MISSION_DATAS[] = {
    {LOGIN, "Login", BATTLE, TASK},
    {EQUIPMENT_UPGRADE, "Upgrade equipment ... time(s)\t", EQUIPMENT, TASK},
    {BATTLE_CHAPTER_PLAY, "Play Chapter stages ... time(s)", BATTLE, TASK},
    {SHOP_DAILY, "Buy ... item(s) at daily shop", SHOP, TASK},
    {SHOP_PURCHASE, "Make ... purchase(s)", SHOP, TASK},
    {SHOP_CRATE, "Open ... crate(s) at shop", SHOP, TASK},
    {PATROL_CLAIM, "Claim Recon ... time(s)", BATTLE, TASK},
    {PATROL_QUICK_EARNING_CLAIM, "Get Quick Earnings ... time(s)", BATTLE, TASK},
    {ENERGY_BUY, "Buy Energy ... time(s)", BATTLE, TASK},
    {BATTLE_ENEMY_KILL, "Defeat ... enemies", BATTLE, TASK},
    {BATTLE_BOSS_KILL, "Defeat ... boss(es)", BATTLE, TASK},
    {EQUIPMENT_MERGE, "Merge equipment ... time(s)", EQUIPMENT, TASK},
    {GEM_SPEND, "Spend total of ... gems", SHOP, TASK},
    {USER_LEVEL, "Reach player Lv...", BATTLE, STAT},
    {EQUIPMENT_LEVEL, "Reach Lv... for 1 equipment piece", EQUIPMENT, STAT},
    {PATROL_QUICK_EARNING_COIN_EARN, "Get total of ... coins from Quick Earnings", BATTLE, TASK},
    {EQUIPMENT_EQUIPPED_MIN_LEVEL, "Reach Lv... for all equipped equipments", EQUIPMENT, STAT},
    {EQUIPMENT_EXCELLENT_ADD, "Get total of ... Excellent equipment", EQUIPMENT, TASK},
    {EVOLVE_LEVEL, "Evolve ... time(s)", EVOLVE, STAT},
    {EQUIPMENT_ADD, "Get total of ... equipment pieces", EQUIPMENT, TASK},
    {CHAPTER_CLEAR, "Clear Main Stage Chapter ...", BATTLE, STAT},
    {DAYS, "Play for total of ... days", BATTLE, STAT},
    {EVOLVE_UPGRADE, "Evolve ... time(s)", EVOLVE, TASK},
    {BATTLE_CHAPTER_CLEAR, "Clear Chapter stages ... time(s)", BATTLE, TASK},
    {CHAPTER_TRY, "Challenge total of ... Main Stage chapters", BATTLE, STAT},
    {EQUIPMENT_QUALITY, "Get 1 ...+ equipment", SHOP, STAT},
    {GEM_OBTAIN, "Obtain total of ... gems", SHOP, TASK},
    {COIN_OBTAIN, "Obtain total of ... coins", SHOP, TASK},
    {EQUIPMENT_EQUIPPED_MIN_QUALITY, "Wear full ... equipment", EQUIPMENT, STAT},
    {SHOP_ELITE_CRATE, "Open ... special or elite crate(s) at shop", SHOP, TASK},
};

// The kinds of progress that the game reports as it stands. A feature that starts reporting one adds it here.
constexpr MissionType REPORTED[] = {
    PATROL_CLAIM,
    PATROL_QUICK_EARNING_CLAIM,
    PATROL_QUICK_EARNING_COIN_EARN,
    ENERGY_BUY,
    LOGIN,
    EQUIPMENT_UPGRADE,
    BATTLE_CHAPTER_PLAY,
    BATTLE_ENEMY_KILL,
    BATTLE_BOSS_KILL,
    EQUIPMENT_MERGE,
    GEM_SPEND,
    USER_LEVEL,
    EQUIPMENT_LEVEL,
    EQUIPMENT_EQUIPPED_MIN_LEVEL,
    EQUIPMENT_EXCELLENT_ADD,
    EVOLVE_LEVEL,
    EQUIPMENT_ADD,
    CHAPTER_CLEAR,
    EVOLVE_UPGRADE,
    BATTLE_CHAPTER_CLEAR,
    CHAPTER_TRY,
    EQUIPMENT_QUALITY,
    GEM_OBTAIN,
    COIN_OBTAIN,
    EQUIPMENT_EQUIPPED_MIN_QUALITY,
    DAYS,
    SHOP_DAILY,
    SHOP_PURCHASE,
    SHOP_CRATE,
    SHOP_ELITE_CRATE,
};

} // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const MissionTypeData* FindMissionTypeData(MissionType type) {
    const auto* row = std::ranges::find(MISSION_DATAS, type, &MissionTypeData::type);
    // A type without a row ends up here as null, so a caller with an unchecked type has to test
    // the result before reading the description.
    return row == std::end(MISSION_DATAS) ? nullptr : row;
}

// Absence from the list is the whole test: NONE is not in it and gives false.
bool IsMissionTypeReported(MissionType type) {
    return std::ranges::find(REPORTED, type) != std::end(REPORTED);
}
