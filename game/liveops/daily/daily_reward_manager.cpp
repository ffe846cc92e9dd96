/*
 * Works out what can be claimed from one saved record: the next claim moment, the number of claims
 * and one flag per chest. The current day, the chest window and the chest states are all computed
 * from it on request. Init sets the config, loads the record and starts a routine that corrects a
 * claim moment lying too far ahead. A claim checks that it is due, gives the items, changes the
 * record, saves it and then announces DailyRewardChanged.
 */
#include "game/liveops/daily/daily_reward_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_reports.h"
#include "game/data/liveops/daily_reward_config.h"
#include "game/data/time/game_date_time.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/offers/offer_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/progression/inventory_manager.h"

#include <algorithm>

REGISTER_COMPONENT(DailyRewardManager);

namespace {

// A window has to hold DailyRewardConfig::CHESTS chests, so these two change only together with
// the config: GetChestRewards puts day 10 in the last slot and counts the others in steps of
// CHEST_DAYS.
constexpr int CHEST_DAYS = 2;             // a chest every second day
constexpr int WINDOW_DAYS = 10;           // five chests to a window
constexpr float CLOCK_CHECK_INTERVAL = 1; // real seconds
// Beyond anything that play reaches, at one claim a day: 27 years. It keeps the count of a damaged file from wrapping,
// and the chests that it opens countable.
constexpr int MOST_STORED_CLAIMS = 10'000;

DateTime Tomorrow() {
    return GameDateTime::Today().AddDays(1);
}

constexpr SaveFile DAILY_REWARD_FILE{DailyRewardManager::SAVE_FILE_NAME, DailyRewardManager::SAVE_FILE_VERSION};

// A tick count outside the calendar puts the next claim off to tomorrow.
constexpr auto DescribeDailyReward = [](SaveFields& fields, auto& save) {
    fields.template As<std::int64_t>(
        save.nextTime, [](DateTime time) { return time.Ticks(); },
        [](std::int64_t ticks) { return DateTime::FromTicks(ticks, DateTime::Kind::LOCAL).value_or(Tomorrow()); });
    fields.Field(save.claimedRewardsCount);
    fields.Field(save.chestsClaimed, /*since*/ 1);
};

} // namespace

void DailyRewardManager::Start() {
    // Its coins are priced at the idle earnings' rate.
    ResourceManager::AddToLoadingQueue(this, &DailyRewardManager::Init, After<PatrolManager, OfferManager>());
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &DailyRewardManager::Load);
    EventManager::AddListener<Events::GameState::UiPreInit>(this, &DailyRewardManager::ReportDays);
    EventManager::AddListener<Events::Game::CheatSkip>(this, &DailyRewardManager::CheatClaim);
}

void DailyRewardManager::Init() {
    // Set before the record is read, because Load returns at once while config is null.
    config = &DailyRewardConfig::Get();
    DAILY_REWARD_FILE.LoadWhole([this] { Load(); });
    StartRoutine(WatchClock());
    // Its pop-up greets the player whenever a day's reward is ready.
    OfferManager::Instance().AddOffer(
        "daily-rewards", [this] { return IsReady(); }, "DailyRewardsMenu", OfferManager::ShowPlace::MAIN_MENU, 1000,
        true, false, std::nullopt, OfferManager::NO_LIMIT);
}

// A claim made while the clock ran ahead waits for no later midnight than one made now: the next one.
Routine DailyRewardManager::WatchClock() {
    for (;;) {
        co_await RealSeconds(CLOCK_CHECK_INTERVAL);
        if (!GameDateTime::PutRight(save.nextTime, Tomorrow())) continue;
        Save();
        EventManager::Call<Events::Game::DailyRewardChanged>();
    }
}

// The comparison is strict, so the reward becomes ready just after the stored midnight, not on it.
bool DailyRewardManager::IsReady() const {
    return save.nextTime < GameDateTime::Now();
}

// Negative once the reward is ready.
TimeSpan DailyRewardManager::GetTimeToNextReward() const {
    return save.nextTime - GameDateTime::Now();
}

// A claim does not change the result: with 3 claims and a reward ready it is day 4, and after
// claiming, 4 claims with none ready is still day 4.
int DailyRewardManager::GetCurrentDay() const {
    return IsReady() ? save.claimedRewardsCount + 1 : save.claimedRewardsCount;
}

int DailyRewardManager::GetCurrentDayIndex() const {
    const int remainder = GetCurrentDay() % DailyRewardConfig::DAYS;
    // Days count from 1 and indices from 0: day 7 leaves remainder 0 and takes index 6, day 8
    // leaves 1 and takes index 0.
    return remainder == 0 ? DailyRewardConfig::DAYS - 1 : remainder - 1;
}

// The flags before the first false one are counted: true, true, false gives 2 * (1 + 2) = day 6.
// With no false flag the result is the day just past the list, and day 2 for an empty list.
int DailyRewardManager::GetFirstUnclaimedChestDay() const {
    const auto leading = std::ranges::find(save.chestsClaimed, false) - save.chestsClaimed.begin();
    return CHEST_DAYS * (1 + static_cast<int>(leading));
}

DailyRewardUiData DailyRewardManager::GetUiData() {
    // The window moves on only when its five chests are all claimed: first unclaimed day 10 gives
    // 9 / 10 * 10 = 0, day 12 gives 11 / 10 * 10 = 10.
    const int start = (GetFirstUnclaimedChestDay() - 1) / WINDOW_DAYS * WINDOW_DAYS;
    DailyRewardUiData data;
    data.chestsUiData = {.currentDay = GetCurrentDay(), .startDay = start, .endDay = start + WINDOW_DAYS};
    for (int day = start + CHEST_DAYS; day <= start + WINDOW_DAYS; day += CHEST_DAYS)
        data.chestsUiData.chests.push_back({
            .rewards = GetChestRewards(day, true),
            .day = day,
            .status = GetChestStatus(day),
            .onClaim = [this, day] { OnChestClaim(day, false); },
        });
    data.daysUiData = {.isReady = IsReady(), .currentDayIndex = GetCurrentDayIndex()};
    for (int day = 1; day <= DailyRewardConfig::DAYS; ++day)
        data.daysUiData.rewardItems.push_back(GetDayRewards(day, true));
    data.daysUiData.onClaim = [this] { OnDayClaim(false); };
    return data;
}

// Looking at the first unclaimed chest is enough: if a later one can be claimed, its day has been
// reached, and so has this one's.
bool DailyRewardManager::IsAnyClaimPossible() {
    return GetChestStatus(GetFirstUnclaimedChestDay()) == DailyRewardChestStatus::CLAIMABLE || IsReady();
}

// The day on offer already counts as reached: with 1 claim and the next reward ready, the chest of
// day 2 is CLAIMABLE. Asking can grow the flag list and save, so this is not const.
DailyRewardChestStatus DailyRewardManager::GetChestStatus(int day) {
    using enum DailyRewardChestStatus;
    if (ChestFlag(day)) return CLAIMED;
    return GetCurrentDay() < day ? LOCKED : CLAIMABLE;
}

// Only logs; the caller carries on with the day it was given.
void DailyRewardManager::CheckChestDay(int day) {
    if (day % CHEST_DAYS != 0 || day <= 0) VDebug::Log(Format("Daily Reward Chest is not available on day {0}", day));
}

// The result refers into the list, so it must not be kept across a call that may grow it. Writing
// through it does not save; the caller does that.
std::vector<bool>::reference DailyRewardManager::ChestFlag(int day) {
    CheckChestDay(day);
    // A day that has no chest reads as the first one's.
    const int entries = std::max(day / CHEST_DAYS, 1);
    // New flags start as unclaimed: day 6 on an empty list makes 3 entries and returns the last.
    if (std::ssize(save.chestsClaimed) < entries) {
        save.chestsClaimed.resize(entries, false);
        Save();
    }
    return save.chestsClaimed[entries - 1];
}

ItemList DailyRewardManager::GetDayRewards(int day, bool ui) const {
    const auto entry = std::ranges::find(config->rewards, day, &DailyRewardConfig::RewardsData::day);
    return entry == config->rewards.end() ? ItemList() : GetRewards(entry->rewards, ui);
}

// Days 2, 4, 6, 8 and 10 of every window take the slots 0 to 4.
ItemList DailyRewardManager::GetChestRewards(int day, bool ui) const {
    // Day 14 gives 4 / 2 - 1 = slot 1, and day 20 gives remainder 0 and the last slot. Day 11
    // gives slot -1 and so an empty list.
    const int inWindow = day % WINDOW_DAYS;
    const int slot = inWindow == 0 ? DailyRewardConfig::CHESTS - 1 : inWindow / CHEST_DAYS - 1;
    return slot < 0 ? ItemList() : GetRewards(config->chests[slot].rewards, ui);
}

// With `ui` the items are only for display and skip InventoryManager::ProcessItems, which the
// granted ones go through.
ItemList DailyRewardManager::GetRewards(const std::vector<ItemTypeCount>& entries, bool ui) const {
    ItemList items;
    for (const ItemTypeCount& entry : entries)
        items.push_back(GameUtils::GetReward(entry, true, !ui, config->equipmentRewardQuality));
    return ui ? items : InventoryManager::ProcessItems(items);
}

void DailyRewardManager::OnDayClaim(bool quiet) {
    if (!IsReady()) return;
    // Uses the count before it is raised: 6 claims give day 7 of the cycle, 7 claims give day 1
    // again.
    InventoryManager::Give(GetDayRewards(save.claimedRewardsCount % DailyRewardConfig::DAYS + 1, false),
                           Place::DAILY_REWARD, quiet);
    ++save.claimedRewardsCount;
    ReportDays();
    // Closes the claim until the next midnight, so a second click today stops at the IsReady
    // check.
    save.nextTime = Tomorrow();
    Save();
    EventManager::Call<Events::Game::DailyRewardChanged>();
    Journey::Send("DailyReward");
}

void DailyRewardManager::OnChestClaim(int day, bool quiet) {
    if (GetChestStatus(day) != DailyRewardChestStatus::CLAIMABLE) return;
    InventoryManager::Give(GetChestRewards(day, false), Place::DAILY_REWARD, quiet);
    // The status check above has already grown the list to this day, so the flag is set in place
    // and the Save below stores it.
    ChestFlag(day) = true;
    Save();
    EventManager::Call<Events::Game::DailyRewardChanged>();
}

// Every chest reached, in one grant and one save.
void DailyRewardManager::CheatClaim() {
    OnDayClaim(true);
    // Rounds down to a chest day: day 7 gives 7 / 2 * 2 = 6. Below day 2 there is no chest to
    // give.
    const int lastDay = GetCurrentDay() / CHEST_DAYS * CHEST_DAYS;
    if (lastDay < CHEST_DAYS) return;
    ChestFlag(lastDay); // grows the list once
    ItemList rewards;
    bool claimed = false;
    for (int day = CHEST_DAYS; day <= lastDay; day += CHEST_DAYS) {
        if (GetChestStatus(day) != DailyRewardChestStatus::CLAIMABLE) continue;
        const ItemList chest = GetChestRewards(day, false);
        rewards.insert(rewards.end(), chest.begin(), chest.end());
        ChestFlag(day) = true;
        claimed = true;
    }
    if (!claimed) return;
    InventoryManager::Give(rewards, Place::DAILY_REWARD, true);
    Save();
    EventManager::Call<Events::Game::DailyRewardChanged>();
}

// The first day has no claim, hence the 1 added: no claims report day 1, one claim reports day 2.
// Missed days are not counted.
void DailyRewardManager::ReportDays() const {
    ReportStatReached(MissionType::DAYS, save.claimedRewardsCount + 1);
}

// The first reward is ready on the player's second calendar day.
void DailyRewardManager::InitFirstTime() {
    save = {.nextTime = Tomorrow()};
}

void DailyRewardManager::Load() {
    if (!config) return; // a cloud copy that came before the loading step, which reads it
    // Cleared first, so that nothing of the record held until now stays when a cloud copy is read
    // over it.
    save = {};
    if (!DAILY_REWARD_FILE.Load(save, DescribeDailyReward)) {
        InitFirstTime();
        // Stored at once: if the next start found no file, it would set a new midnight and put the
        // first reward off again.
        return Save();
    }
    GameDateTime::PutRight(save.nextTime, Tomorrow());
    // A negative count would give a negative index: -3 with a reward ready is day -2, and -2 % 7 -
    // 1 is -3.
    save.claimedRewardsCount = std::clamp(save.claimedRewardsCount, 0, MOST_STORED_CLAIMS);
}

void DailyRewardManager::Save() const {
    DAILY_REWARD_FILE.Save(save, DescribeDailyReward);
}
