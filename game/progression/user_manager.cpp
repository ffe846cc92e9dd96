/*
 * Holds the account in one struct that is saved whole, and changes it in a fixed pattern: check,
 * change, save, then send the event, so listeners read the new balance. Load fills the struct with
 * starting values, reads the file over them and repairs the result; it runs at start and again
 * when a cloud save arrives. Level-ups go through a saved queue of levels, which the menus turn
 * into pop-ups, and a level's rewards are held only when its pop-up shows. Energy lives in a
 * separate object that Init creates.
 */
#include "game/progression/user_manager.h"

#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_reports.h"
#include "game/data/events/user_events.h"
#include "game/data/progression/user_config.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/data/ui/account_screens.h"
#include "game/data/ui/level_up_ui_data.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/services/analytics/game_analytics.h"

#include <algorithm>

REGISTER_COMPONENT(UserManager);

namespace {

constexpr const char* FIRST_NAME = "User";
constexpr int LEVEL_UP_PRIORITY = 4000;

// Beyond anything that play reaches. They keep the numbers of a damaged file from overflowing.
constexpr int HIGHEST_STORED_LEVEL = 100'000;
// Half the range leaves headroom: a balance at this limit can still grow by as much again without
// overflowing.
constexpr std::int64_t HIGHEST_STORED_BALANCE = INT64_MAX / 2;

constexpr SaveFile USER_FILE{UserManager::SAVE_FILE_NAME, UserManager::SAVE_FILE_VERSION};

// Serves both Load and Save. A field added later needs its `since` version and a higher
// SAVE_FILE_VERSION, or older files would be read wrongly. A version 1 file, for example, has the
// keys but not the two recentlyAdded fields, which then keep what Load put there.
constexpr auto DescribeUser = [](SaveFields& fields, auto& user) {
    fields.Field(user.name);
    fields.Field(user.level);
    fields.Field(user.xp);
    fields.Field(user.coin);
    fields.Field(user.gem);
    // Two fields that have lost their meaning stood where the keys are now.
    fields.Retired<int>(/*until*/ 1);
    fields.Retired<std::string>(/*until*/ 1);
    fields.Field(user.commonKey, /*since*/ 1);
    fields.Field(user.eliteKey, /*since*/ 1);
    fields.Field(user.levelRewardsQueue);
    fields.Field(user.recentlyAddedCoin, /*since*/ 2);
    fields.Field(user.recentlyAddedGem, /*since*/ 2);
};

// Hands the condition back, so that a caller can log and leave in one line. The complaint's {0} is
// the place and {1} the amount.
bool CheckAmount(bool holds, std::string_view complaint, Place place, std::int64_t amount) {
    if (!holds) VDebug::LogError(Format(complaint, place, amount));
    return holds;
}

std::int64_t AtLeastZero(std::int64_t keys, std::string_view complaint) {
    if (keys < 0) VDebug::LogError(Format(complaint, keys));
    return std::max<std::int64_t>(keys, 0);
}

} // namespace

// Defined here because the header only declares TimeChargeableValue, and the unique_ptr needs the
// full type to destroy it.
UserManager::UserManager() = default;
UserManager::~UserManager() = default;

void UserManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &UserManager::Init);
}

void UserManager::Init() {
    USER_FILE.LoadWhole([this] { Load(); });

    const UserConfig& config = UserConfig::Get();
    // The energy methods dereference this pointer, so none of them may run before Init. The
    // maximum starts without a card's bonus, which OnCardFundChanged adds later.
    energy = std::make_unique<TimeChargeableValue>(
        "user-energy", config.GetMaxEnergy(0), config.energyRefillTime, OnEnergyChanged,
        TimeChargeableValue::NotificationData{"⚡ Energy Full! ⚡", "Come back and fight!"}, false);

    // Every restart empties the pop-up queue.
    EventManager::AddListener<Events::Core::Init>(this, [this] { waitingLevels.clear(); });
    // Levels left in the saved queue get their pop-ups here, after the Init listener above has
    // forgotten those of the previous scene.
    EventManager::AddListener<Events::GameState::UiInit>(this, &UserManager::AddLevelUpMenuToStack);
    EventManager::AddListener<Events::User::RewardParticleCollected>(this, &UserManager::OnRewardParticleCollected);
    EventManager::AddListener<Events::Game::CardFundChanged>(this, &UserManager::OnCardFundChanged);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &UserManager::Load);
    EventManager::AddListener<Events::User::LevelChange>(this, &UserManager::OnLevelChanged);
}

// A running card may raise the maximum, which the fund announces at every entry to the menus.
void UserManager::OnCardFundChanged() {
    energy->SetMax(UserConfig::Get().GetMaxEnergy(CardFundManager::Instance().GetMaxEnergyPlus()));
    AnnounceEnergy(true);
}

void UserManager::OnLevelChanged() {
    // Reports the level itself, not the number of levels gained.
    ReportStatReached(MissionType::USER_LEVEL, user.level);
}

void UserManager::SetName(std::string name) {
    user.name = std::move(name);
    Save();
    EventManager::Call(Events::User::NameChange(user.name));
}

std::int64_t UserManager::GetNextLevelXp() const {
    return UserConfig::Get().GetLevelUpgrade(user.level);
}

// One call can pass several levels. If level 1 takes 100 and level 2 takes 150, adding 300 to a
// fresh level 1 leaves 200 at level 2, then 50 at level 3, provided that level 3 takes more than
// 50. Rewards are processed for levels 2 and 3, but LevelChange is sent once, with the final
// level.
void UserManager::AddXp(std::int64_t amount) {
    const int oldLevel = user.level;
    user.xp += amount;
    while (user.xp >= GetNextLevelXp()) {
        // Subtracted before the level rises, because GetNextLevelXp depends on the present level
        // and would otherwise give the next one's price.
        user.xp -= GetNextLevelXp();
        ProcessLevelUpRewards(++user.level);
    }
    Save();
    if (user.level != oldLevel) EventManager::Call(Events::User::LevelChange(user.level));
    EventManager::Call(Events::User::XpChange(user.xp));
}

// Either grants the rewards on the spot or only notes the level; the AddXp that called this saves
// the queue.
void UserManager::ProcessLevelUpRewards(int level) {
    if (DeveloperAccess::Get().ShouldUpgradeUserInstantlyAndQuietly())
        InventoryManager::AddItems(GetLevelUpRewards(level), Place::USER_UPGRADE, true);
    else
        user.levelRewardsQueue.push_back(level);
}

ItemList UserManager::GetLevelUpRewards(int level) {
    ItemList rewards;
    // One item for each configured row, with the count that the row holds for this level.
    for (const UserConfig::Reward& row : UserConfig::Get().rewards)
        rewards.push_back(InventoryManager::GetItem(row.type, CountValueStatic::GetArrayValue(row.counts, level)));
    return rewards;
}

void UserManager::AddLevelUpMenuToStack() {
    // A pop-up that shows at once takes its level off the queue, hence the copy.
    for (const int level : std::vector(user.levelRewardsQueue)) {
        // Skips a level whose pop-up is already waiting, since this method runs at each UiInit and
        // again after experience has been collected. The level is marked before queueing, so that
        // a pop-up that shows at once can unmark it.
        if (!waitingLevels.insert(level).second) continue;
        AccountScreens::Get().QueuePopUp({.popUp = PopUp::LEVEL_UP,
                                          .data = LevelUpUiData{level, GetLevelUpRewards(level)},
                                          .priority = LEVEL_UP_PRIORITY,
                                          .shown = [this, level] { OnLevelRewardsShown(level); }});
    }
}

void UserManager::OnLevelRewardsShown(int level) {
    waitingLevels.erase(level);
    // The saved queue decides whether rewards are due. A level that is no longer in it, for
    // instance because a cloud save has replaced the account meanwhile, gives nothing.
    if (std::erase(user.levelRewardsQueue, level) == 0) return;
    Save();
    InventoryManager::HoldRewards(RewardScreen::LEVEL_UP, GetLevelUpRewards(level), Place::USER_UPGRADE);
}

// A level that is gained in the menus pops up once its experience has flown into the bar.
void UserManager::OnRewardParticleCollected(const Events::User::RewardParticleCollected& particle) {
    if (particle.itemType == ItemType::XP && particle.last && particle.inMenus) AddLevelUpMenuToStack();
}

bool UserManager::IsRealSource(Place place) {
    return place != Place::CHEAT && place != Place::EQUIPMENT_RECYCLE && place != Place::EQUIPMENT_DOWNGRADE;
}

void UserManager::AddCoin(std::int64_t amount, Place place, bool updateUiImmediately) {
    if (!CheckAmount(amount > 0, "Value must be positive: Coin, {0}, {1}", place, amount)) return;
    // A refund or a cheat raises the balance just the same, but leaves the mission count and the
    // recent income alone.
    if (IsRealSource(place)) {
        ReportTaskDone(MissionType::COIN_OBTAIN, static_cast<int>(amount));
        user.recentlyAddedCoin += amount;
    }
    user.coin += amount;
    Save();
    EventManager::Call(Events::User::CoinChange(user.coin, updateUiImmediately, place));
    GameAnalytics::OnResourceChanged(ItemType::COIN, static_cast<int>(amount), place);
}

void UserManager::ConsumeCoin(std::int64_t amount, Place place) {
    if (!CheckAmount(amount > 0, "Value must be positive: Coin, {0}, {1}", place, amount)) return;
    // Spending the exact balance is allowed and leaves 0. The caller is not told of a refusal,
    // which shows only in the log and in the missing event.
    if (!CheckAmount(amount <= user.coin, "Insufficient Resource: Coin, {0}, {1}", place, amount)) return;
    user.coin -= amount;
    Save();
    EventManager::Call(Events::User::CoinChange(user.coin, false, place));
    // Spends reach analytics as negative amounts.
    GameAnalytics::OnResourceChanged(ItemType::COIN, static_cast<int>(-amount), place);
}

void UserManager::AddGem(std::int64_t amount, Place place, bool updateUiImmediately) {
    if (!CheckAmount(amount > 0, "Value must be positive: Gem, {0}, {1}", place, amount)) return;
    if (IsRealSource(place)) {
        ReportTaskDone(MissionType::GEM_OBTAIN, static_cast<int>(amount));
        user.recentlyAddedGem += amount;
    }
    user.gem += amount;
    Save();
    EventManager::Call(Events::User::GemChange(user.gem, updateUiImmediately, place));
    GameAnalytics::OnResourceChanged(ItemType::GEM, static_cast<int>(amount), place);
}

void UserManager::ConsumeGem(std::int64_t amount, Place place) {
    if (!CheckAmount(amount > 0, "Amount must be positive: Gem, {0}, {1}", place, amount)) return;
    if (!CheckAmount(amount <= user.gem, "Insufficient Resource: Gem, {0}, {1}", place, amount)) return;
    // Gem spending counts for a mission whatever the place, while coin spending reports none. It
    // stands after both checks, so a refused spend does not count.
    ReportTaskDone(MissionType::GEM_SPEND, static_cast<int>(amount));
    user.gem -= amount;
    Save();
    EventManager::Call(Events::User::GemChange(user.gem, false, place));
    GameAnalytics::OnResourceChanged(ItemType::GEM, static_cast<int>(-amount), place);
}

int UserManager::GetAndResetRecentlyAddedCoin() {
    // Takes the total and zeroes it in one step. The save that follows keeps a restart from
    // reporting the same income twice.
    const auto added = static_cast<int>(std::exchange(user.recentlyAddedCoin, 0));
    Save();
    return added;
}

int UserManager::GetAndResetRecentlyAddedGem() {
    const auto added = static_cast<int>(std::exchange(user.recentlyAddedGem, 0));
    Save();
    return added;
}

int UserManager::GetEnergy() const {
    return energy->Get();
}

int UserManager::GetMaxEnergy() const {
    return energy->GetMax();
}

DateTime UserManager::GetNextEnergyFillTime() const {
    return energy->GetNextFillTime();
}

void UserManager::AddEnergy(int amount, bool updateUiImmediately) {
    energy->Add(amount);
    Save();
    AnnounceEnergy(updateUiImmediately);
}

void UserManager::ConsumeEnergy(int amount) {
    energy->Consume(amount);
    AnnounceEnergy(true);
}

void UserManager::FillEnergy() {
    energy->Fill();
}

// Only a refill by the clock comes this way.
void UserManager::OnEnergyChanged(int refilled) {
    EventManager::Call(Events::User::EnergyChange(refilled, true));
}

void UserManager::AnnounceEnergy(bool updateUiImmediately) const {
    EventManager::Call(Events::User::EnergyChange(GetEnergy(), updateUiImmediately));
}

void UserManager::AddCommonKey(std::int64_t amount) {
    // The amount is deliberately not checked for its sign: ConsumeCommonKey spends by passing a
    // negative one.
    user.commonKey += amount;
    Save();
    EventManager::Call(Events::User::CommonKeyChange(user.commonKey));
}

void UserManager::ConsumeCommonKey(std::int64_t amount) {
    // Passes the difference between the clamped result and the present count. With 3 keys,
    // spending 5 gives -2, which is logged and raised to 0, so -3 is added and none are left;
    // spending 2 adds -2 and leaves 1.
    AddCommonKey(AtLeastZero(user.commonKey - amount, "Negative common key: {0}") - user.commonKey);
}

void UserManager::AddEliteKey(std::int64_t amount) {
    user.eliteKey += amount;
    Save();
    EventManager::Call(Events::User::EliteKeyChange(user.eliteKey));
}

void UserManager::ConsumeEliteKey(std::int64_t amount) {
    // Works as for common keys: the save and the event both come from AddEliteKey.
    AddEliteKey(AtLeastZero(user.eliteKey - amount, "Negative elite key: {0}") - user.eliteKey);
}

// A field that the file lacks keeps its first-start value.
void UserManager::Load() {
    const UserConfig& config = UserConfig::Get();
    // Starts from a blank account, so that a reload after a cloud save mixes in nothing from the
    // one before.
    user = {};
    user.name = FIRST_NAME;
    user.coin = config.startCoin;
    user.gem = config.startGem;
    user.commonKey = config.startCommonKey;
    user.eliteKey = config.startEliteKey;
    if (!USER_FILE.Load(user, DescribeUser)) return InitFirstTime();
    Repair();
}

// The starting balances count as income.
void UserManager::InitFirstTime() {
    // Set only here, not among the defaults in Load, so an older file without these fields does
    // not count its starting balances as income again.
    user.recentlyAddedCoin = user.coin;
    user.recentlyAddedGem = user.gem;
    Save();
}

// Brings whatever the file held back within the limits that the other methods rely on.
void UserManager::Repair() {
    // The level comes first, because the limit on experience below is looked up by level.
    user.level = std::clamp(user.level, 1, HIGHEST_STORED_LEVEL);
    // Experience must stay below the price of the level, as AddXp leaves it: where a level takes
    // 100, at most 99 is kept.
    user.xp = std::clamp<std::int64_t>(user.xp, 0, GetNextLevelXp() - 1);
    for (std::int64_t* balance :
         {&user.coin, &user.gem, &user.commonKey, &user.eliteKey, &user.recentlyAddedCoin, &user.recentlyAddedGem})
        *balance = std::clamp<std::int64_t>(*balance, 0, HIGHEST_STORED_BALANCE);

    std::set<int> seen;
    // Level 1 is the starting level and is never reached by a level-up, so rewards begin at 2. At
    // level 4, a queue of 3, 1, 3, 5, 4 becomes 3, 4.
    std::erase_if(user.levelRewardsQueue,
                  [&](int level) { return level < 2 || level > user.level || !seen.insert(level).second; });
}

void UserManager::Save() const {
    USER_FILE.Save(user, DescribeUser);
}
