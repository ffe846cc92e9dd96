/*
 * Lays the nodes of all kinds out in one line and sells them for coins strictly in that order. The
 * only progress kept is level, the number of nodes bought: nodes before that index are owned and
 * the one at it is next. The level of each kind, its bonus and the menu rows are all worked out
 * from level and the line. A purchase spends coins, raises level, saves and then announces the
 * change.
 */
#include "game/progression/evolve_manager.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/funnels/query.h"
#include "game/data/events/mission_reports.h"
#include "game/data/events/progression_events.h"
#include "game/data/progression/evolve_config.h"
#include "game/data/ui/account_screens.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"

#include <algorithm>

REGISTER_COMPONENT(EvolveManager);

namespace {

constexpr SaveFile EVOLVE_FILE{EvolveManager::SAVE_FILE_NAME, EvolveManager::SAVE_FILE_VERSION};

// Every kind of the order has its entry: the config is checked for that.
const EvolveConfig::Regular& KindOf(EvolveRegularType type) {
    return *EvolveConfig::Get().GetRegular(type);
}

// The kinds take turns until each has used up its table.
std::vector<EvolveRegularType> LayOutNodes() {
    // Pass 0 takes the first entry of each kind, pass 1 the second, and so on. With 3 entries for
    // A and 1 for B the line is A, B, A, A. A pass that adds nothing ends the loop. Level is an
    // index into this line, so another order changes which nodes a saved game owns.
    std::vector<EvolveRegularType> nodes;
    for (int pass = 0;; ++pass) {
        const size_t before = nodes.size();
        for (const EvolveRegularType type : EvolveConfig::Get().regularOrder)
            if (pass < CountValueStatic::GetTotalCount(KindOf(type).values)) nodes.push_back(type);
        if (nodes.size() == before) return nodes;
    }
}

// Row numbers are compared directly with the account level: at level 5, row 4 is UNLOCKED, row 5
// is LAST_UNLOCKED and row 6 is LOCKED.
EvolveRowLockState LockStateOf(int row) {
    const int accountLevel = UserManager::Instance().GetLevel();
    if (row == accountLevel) return EvolveRowLockState::LAST_UNLOCKED;
    return row < accountLevel ? EvolveRowLockState::UNLOCKED : EvolveRowLockState::LOCKED;
}

bool HasPlayed() {
    ChapterManager& chapters = ChapterManager::Instance();
    return chapters.GetChapterSurvivedSeconds(1) > 0 || chapters.GetCompletedChapterCount() > 0;
}

} // namespace

void EvolveManager::Start() {
    // Waits for ChapterManager because the unlock condition and the funnels read chapter progress.
    ResourceManager::AddToLoadingQueue(this, &EvolveManager::Init, After<ChapterManager>());
    // A cloud save runs Load again and replaces the level in memory.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &EvolveManager::Load);
}

void EvolveManager::Init() {
    // Must come before loading: Load limits level by the node count, and GetRegularLevel walks
    // this vector up to level.
    regularLevels = LayOutNodes();
    EVOLVE_FILE.LoadWhole([this] { Load(); });
    UnlockManager::AddUnlockable(UNLOCKABLE_NAME, HasPlayed,
                                 "Canvas/MainMenu/BottomBar/Buttons/EvolveButton/Contents/IconParent/Icon");
    AccountScreens::Get().AddTour(Tour::EVOLVE);
    AddFunnels();
}

void EvolveManager::AddFunnels() {
    const QueryState notEvolved{"not-evolved", [this] { return level == 0; }};
    Query::Add("not-evolved-after-3-tries",
               {{"3-tries", [] { return ChapterManager::Instance().GetTotalTries() > 2; }}, notEvolved});
    Query::Add("less-than-3-evolves-before-ch-2",
               {{"start-ch-2", [] { return ChapterManager::Instance().GetChapterTries(2) > 0; }},
                {"evolved-less-than-3", [this] { return level < 3; }},
                notEvolved});
}

// Counts the kind among the first level nodes. In the line A, B, A, A with level 3, A has level 2
// and B has level 1.
int EvolveManager::GetRegularLevel(EvolveRegularType type) const {
    return static_cast<int>(std::count(regularLevels.begin(), regularLevels.begin() + level, type));
}

// The bonus is the sum of the values bought so far, and a kind with none bought gives 0 without
// reading its table.
int EvolveManager::GetRegularBase(EvolveRegularType type) const {
    const int bought = GetRegularLevel(type);
    return bought == 0 ? 0 : CountValueStatic::GetArraySum(KindOf(type).values, bought);
}

// Node numbers start at 1, unlike indexes. With 3 nodes for each account level, an account at
// level 2 may buy up to number 6. The first test stops at the end of the line, however high the
// account is.
bool EvolveManager::IsLevelUnlocked(int regularNumber) const {
    return regularNumber <= NodeCount() &&
           regularNumber <= EvolveConfig::Get().regularCountInEachLevel * UserManager::Instance().GetLevel();
}

int EvolveManager::GetRequiredCoin(int regularNumber) {
    return CountValueStatic::GetArrayValue(EvolveConfig::Get().prices, regularNumber);
}

bool EvolveManager::IsRegularEvolveCoinSufficient() const {
    return UserManager::Instance().GetCoin() >= GetRegularEvolveCoinPrice();
}

void EvolveManager::EvolveRegular() {
    // Coins are checked before the lock, so a player short of coins gets the shortage screen even
    // for a locked node. Both checks come before anything is spent.
    if (!IsRegularEvolveCoinSufficient())
        return AccountScreens::Get().ShowInsufficientResources(ItemType::COIN, GetRegularEvolveCoinPrice());
    if (!IsLevelUnlocked()) return VDebug::LogError("Evolve level is locked.");

    UserManager::Instance().ConsumeCoin(GetRegularEvolveCoinPrice(), Place::EVOLVE_REGULAR);
    ++level;
    AudioManager::Sfx().Play("game", "evolve");
    Journey::Send("Evolve");
    ReportTaskDone(MissionType::EVOLVE_UPGRADE);
    ReportStatReached(MissionType::EVOLVE_LEVEL, level);
    SaveAndCall();
}

// Buys one node at a time through the normal path, so each purchase is reported and saved like the
// player's own.
void EvolveManager::CheatProgress() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    while (IsRegularEvolvePossible()) EvolveRegular();
}

// These are localization keys, and two differ from the type names: ARMOR reads "endurance" and
// MEDKIT reads "circulation". The texts are looked up under these words.
std::string EvolveManager::GetRegularNameKey(EvolveRegularType type) {
    switch (type) {
    case EvolveRegularType::STRENGTH: return "strength";
    case EvolveRegularType::ARMOR: return "endurance";
    case EvolveRegularType::MEDKIT: return "circulation";
    case EvolveRegularType::HEALTH: return "health";
    }
    return "";
}

std::string EvolveManager::GetRegularName(EvolveRegularType type) {
    return LocalizationUtils::GetLocalizedString("MainMenu", "evolve." + GetRegularNameKey(type), "N/A");
}

std::string EvolveManager::GetRegularDescription(EvolveRegularType type) {
    return LocalizationUtils::GetLocalizedString("MainMenu", "evolve." + GetRegularNameKey(type) + "-description",
                                                 "N/A");
}

EvolveMenuUiData EvolveManager::GetEvolveUiData() const {
    EvolveMenuUiData data;
    // Runs on across the rows, so nodes must be visited in line order. The count rises before use,
    // which makes the first node of a kind number 1 in its value table.
    std::map<EvolveRegularType, int> countOfKind;
    for (int number = 1; number <= GetRowCount(); ++number) {
        EvolveRowUiData& row = data.rows.emplace_back();
        row.level = number;
        row.lockState = LockStateOf(number);
        row.lastRow = number * NODES_IN_ROW >= NodeCount();
        // Rows count from 1 and indexes from 0: with 3 nodes in a row, row 2 covers indexes 3 to
        // 5.
        for (int index = (number - 1) * NODES_IN_ROW; index < number * NODES_IN_ROW; ++index)
            row.regulars.push_back(GetNodeUiData(index, ++countOfKind[regularLevels[index]], row.lockState));
    }
    return data;
}

// Only the node at index level can be purchasable, as all earlier ones are bought. The price takes
// index + 1 because prices go by node number. In a locked row the locked icon wins even over a
// bought node.
EvolveRegularUiData EvolveManager::GetNodeUiData(int index, int numberInKind, EvolveRowLockState lockState) const {
    const EvolveConfig::Regular& kind = KindOf(regularLevels[index]);
    const bool purchased = index < level;
    const bool locked = lockState == EvolveRowLockState::LOCKED;
    const std::string& openIcon = purchased ? kind.activeIcon : kind.buyableIcon;
    return {
        .name = GetRegularName(kind.type),
        .description = GetRegularDescription(kind.type),
        .effectPrefix = kind.effectPrefix,
        .type = kind.type,
        .purchased = purchased,
        .first = index < NODES_IN_ROW,
        .amount = CountValueStatic::GetArrayValue(kind.values, numberInKind),
        .price = GetRequiredCoin(index + 1),
        .purchasable = index == level && IsLevelUnlocked(),
        .unlocked = !locked && !purchased,
        .icon = locked ? kind.lockedIcon : openIcon,
    };
}

// The file holds the count of nodes bought.
void EvolveManager::Load() {
    // Reset first, so that a failed load during a cloud reload does not keep the previous level.
    // The file is then written anew.
    level = 0;
    if (!EVOLVE_FILE.Load(level, DescribeOneField)) return Save();
    // Tables can be shorter than when the file was written: a saved 40 with 30 nodes becomes 30,
    // which keeps level within the line.
    level = std::clamp(level, 0, NodeCount());
}

void EvolveManager::Save() const {
    EVOLVE_FILE.Save(level, DescribeOneField);
}

// Saves before the event, so listeners run when the new level has already been handed to the file.
void EvolveManager::SaveAndCall() {
    Save();
    EventManager::Call<Events::Game::Evolved>();
}
