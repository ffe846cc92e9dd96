/*
 * Pays idle earnings from the time since the last claim, and quick earnings for a fixed number of
 * hours. Both go through GetRewards, which previews without changing anything or, for a claim,
 * settles the items and carries fractions over in the save they share. Opening the screen stamps
 * the time that the following claim pays up to. The loading step must set the config before the
 * save is read, because loading and every calculation use it. A one-second poll announces when a
 * claim opens, and PatrolChanged tells listeners to read the values again.
 */
#include "game/liveops/patrol_manager.h"

#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/notifications/notification_manager.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_reports.h"
#include "game/data/events/progression_events.h"
#include "game/data/liveops/patrol_config.h"
#include "game/data/time/game_date_time.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/data/ui/account_screens.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"
#include "game/services/rewarded_ad_manager.h"

#include <cmath>

REGISTER_COMPONENT(PatrolManager);

namespace {

constexpr int BINARY_DATE_VERSION = 1;
constexpr float CLAIM_POLL_INTERVAL = 1; // real seconds
constexpr float AUTHORIZATION_DELAY = 5; // real seconds after the first claim
constexpr double FIRST_UNLOCK_HOURS = 1; // of earnings waiting when the feature opens
constexpr const char* AD_PLACEMENT = "patrol-quick-earning-ad";
constexpr const char* ENERGY_COUNTER = "patrol-quick-earning-energy";

constexpr SaveFile PATROL_FILE{PatrolManager::SAVE_FILE_NAME, PatrolManager::SAVE_FILE_VERSION};

constexpr auto DescribePatrol = [](SaveFields& fields, auto& save) {
    // The first version wrote the date as text; one that does not read as a date keeps the fallback, now.
    fields.template Former<std::string>(save.lastClaimTime, BINARY_DATE_VERSION, [&save](const std::string& text) {
        return DateTime::Parse(text).value_or(save.lastClaimTime);
    });
    // From version 1 on the date is stored in binary in the same place, ahead of the fractions.
    // Load must set the date to now before reading, since that is the fallback for unreadable
    // text.
    fields.Field(save.lastClaimTime, BINARY_DATE_VERSION);
    fields.List(save.residuals, GameSave::INT_SIZE + GameSave::FLOAT_SIZE, [](SaveFields& entryFields, auto& entry) {
        entryFields.Field(entry.first);
        entryFields.Field(entry.second);
    });
};

// A damaged file may hold anything in place of a fraction, and a fraction that is not a number would spoil every later
// count of its kind.
float SaneResidual(float residual) {
    // Both ends are allowed: 0.4 and 1 stay, while -0.2, 1.5 and a value that is not a number
    // become 0.
    return std::isfinite(residual) && residual >= 0 && residual <= 1 ? residual : 0;
}

int HoursToSeconds(int hours) {
    return hours * 3600;
}

} // namespace

// Constructor and destructor are defined here because the header only declares
// TimeChargeableValue, and its unique_ptr members need the full type to delete it.
PatrolManager::PatrolManager() = default;
PatrolManager::~PatrolManager() = default;

void PatrolManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &PatrolManager::Init);
    EventManager::AddListener<Events::Game::UnlockableUnlocked>(
        this, [this](const Events::Game::UnlockableUnlocked& unlocked) { OnUnlockableUnlocked(unlocked.name); });
    // This can fire before Init has run; Load then returns at once and Init does the reading
    // later.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &PatrolManager::Load);
    EventManager::AddListener<Events::Game::CardFundChanged>(this, &PatrolManager::OnCardFundChanged);
    EventManager::AddListener<Events::Notifications::RescheduleNotifications>(this, &PatrolManager::UpdateNotification);
}

void PatrolManager::Init() {
    config = &PatrolConfig::Get();
    config->Init();
    // Comes after the config, without which Load does nothing, and before the watch, which reads
    // the last claim time.
    PATROL_FILE.LoadWhole([this] { Load(); });
    MessageManager::Listen(GameUtils::COINS_PER_HOUR_QUERY, [this] { return GetValuePerHour(ItemType::COIN); });

    // The new count is ignored: listeners are only told that something changed, and they read the
    // counters through the screen's data.
    const auto changed = [this](int) { Call(); };
    quickEarningAdValue = TimeChargeableValue::Attempts(AD_PLACEMENT, config->quickEarningAdMax,
                                                        HoursToSeconds(config->quickEarningAdRefillHours), changed);
    quickEarningEnergyValue = TimeChargeableValue::Attempts(
        ENERGY_COUNTER, config->quickEarningEnergyMax, HoursToSeconds(config->quickEarningEnergyRefillHours), changed);

    StartRoutine(WatchClaimable());
    AddUnlockables();
    AccountScreens::Get().AddTour(Tour::PATROL);
    // Set once both counters exist, because OnCardFundChanged uses the energy counter and can be
    // called earlier.
    initialized = true;
}

void PatrolManager::AddUnlockables() const {
    // Counted afresh at each check: the first completed chapter opens Recon, the second opens
    // quick earnings.
    const auto completed = [] { return ChapterManager::Instance().GetCompletedChapterCount(); };
    UnlockManager::AddUnlockable(
        PATROL_UNLOCKABLE_NAME, [completed] { return completed() > 0; }, Format("{0}/Icon", BUTTON));
    UnlockManager::AddUnlockable(
        QUICK_EARNINGS_UNLOCKABLE_NAME, [completed] { return completed() > 1; },
        Format("{0}/QuickEarningsIcon", BUTTON));
}

PatrolUiData PatrolManager::GetPatrolUiData() {
    // Fixes the end of the period, so that a claim pays what the screen showed. If it opens 3
    // hours after the last claim and is pressed 5 minutes later, 3 hours are paid and the 5
    // minutes count toward the next claim.
    currentClaimTime = GameDateTime::UtcNow();
    return {
        .rewards = GetRewards((currentClaimTime - save.lastClaimTime).TotalHours(), false),
        .maxTime = TimeSpan::FromHours(config->maxHours),
        .startTime = save.lastClaimTime,
        .coinPerHour = GetValuePerHour(ItemType::COIN),
        .xpPerHour = GetValuePerHour(ItemType::XP),
        .claimLocked = !IsClaimable(),
        .claimTime = save.lastClaimTime.AddMinutes(config->claimMinutes),
        .claimPressed = [this] { ClaimPressed(false); },
    };
}

TimeSpan PatrolManager::GetGatheredTime() const {
    const TimeSpan gathered = GameDateTime::UtcNow() - save.lastClaimTime;
    // With a maximum of 8 hours, 10 hours read as 8 and -1 as 0. Before Init the maximum is zero,
    // and so is the result.
    return std::min(std::max(gathered, TimeSpan{}), GetMaxTime()); // a clock put back gathers nothing
}

TimeSpan PatrolManager::GetMaxTime() const {
    return TimeSpan::FromHours(config ? config->maxHours : 0);
}

PatrolQuickEarningUiData PatrolManager::GetPatrolQuickEarningUiData() {
    const int energyRequired = config->quickEarningEnergyRequired;
    return {
        .rewards = GetRewards(config->quickEarningHours, false),
        .canUseAd = quickEarningAdValue->Get() > 0,
        .remainingAdAttempts = quickEarningAdValue->Get(),
        .maxAdAttempts = config->quickEarningAdMax,
        .adPressed = [this] { QuickEarningAdPressed(); },
        .canUseEnergy = quickEarningEnergyValue->Get() > 0,
        .remainingEnergyAttempts = quickEarningEnergyValue->Get(),
        .maxEnergyAttempts = GetQuickEarningEnergyMax(),
        .requiredEnergy = energyRequired,
        .isEnergySufficient = UserManager::Instance().GetEnergy() >= energyRequired,
        .energyPressed = [this] { QuickEarningEnergyPressed(); },
    };
}

// The percent that running cards of the card fund add.
int PatrolManager::EarningsFactor() {
    return CardFundManager::Instance().GetPatrolEarningsFactor();
}

int PatrolManager::Level() const {
    // The chapter being played counts too, so a new player is at level 1, not 0.
    return ChapterManager::Instance().GetCompletedChapterCount() + 1;
}

int PatrolManager::GetValuePerHour(ItemType type) const {
    const PatrolConfig::Reward* reward = config->GetReward(type);
    // The hourly rate is rounded up, so 12.2 reads as 13, while the maximum below is cut down, so
    // 99.9 becomes 99. A kind that the config lacks gives 0 in both.
    return reward ? static_cast<int>(std::ceil(reward->GetValuePerHour(Level(), EarningsFactor()))) : 0;
}

int PatrolManager::GetMaxValue(ItemType type) const {
    const PatrolConfig::Reward* reward = config->GetReward(type);
    return reward ? static_cast<int>(reward->GetMaxValue(Level(), EarningsFactor())) : 0;
}

bool PatrolManager::IsClaimable() const {
    // Exactly `claimMinutes` is enough. A last claim in the future gives a negative time and keeps
    // the claim closed.
    return (GameDateTime::UtcNow() - save.lastClaimTime).TotalMinutes() >= config->claimMinutes;
}

int PatrolManager::GetQuickEarningEnergyMax() const {
    return config->GetQuickEarningEnergyMax(CardFundManager::Instance().GetMaxQuickPatrolByEnergyPlus());
}

ItemList PatrolManager::GetRewards(double hours, bool claim) {
    ItemList items;
    for (const PatrolConfig::Reward& reward : config->rewards) {
        const int max = GetMaxValue(reward.type);
        const auto cap = static_cast<float>(max);
        const float* residual = save.residuals.Find(reward.type);
        // With a maximum of 100 over 8 hours and 0.5 carried, 2.1 hours come to 26.25 + 0.5 =
        // 26.75: 26 are paid and 0.75 is carried.
        const float value = (residual ? *residual : 0) + static_cast<float>(hours) / reward.maxHours * cap;
        // At the cap the whole number itself is used, since a float cannot hold every large int
        // exactly. The branch also keeps a huge value from being converted to int, which would be
        // undefined.
        const int count = value >= cap ? max : static_cast<int>(value);
        // Time that runs backward, from a clock set back, earns nothing either.
        if (count <= 0) continue;
        items.push_back(InventoryManager::GetItem(reward.type, count));
        // A full period carries nothing: 20 hours in the example above pay 100 and leave 0.
        if (claim) save.residuals[reward.type] = value < cap ? std::fmod(value, 1.0f) : 0;
    }
    // A preview ends here with the save untouched, so screens may ask as often as they like.
    if (!claim) return items;
    // The caller gets the processed list, not the raw one, and must only present it; passing it to
    // ProcessItems again would settle it twice.
    ItemList processed = InventoryManager::ProcessItems(items);
    Save();
    Call();
    return processed;
}

void PatrolManager::ClaimPressed(bool quiet) {
    if (!IsClaimable()) return;
    StartRoutine(RequestAuthorizationSoon());
    // Counts the reminder's hours afresh from this claim.
    UpdateNotification();
    ReportTaskDone(MissionType::PATROL_CLAIM);

    // A claim that no screen has dated counts up to now.
    if (currentClaimTime < save.lastClaimTime) currentClaimTime = GameDateTime::UtcNow();
    // The hours must be taken before the next line moves the start of the period.
    const double hours = (currentClaimTime - save.lastClaimTime).TotalHours();
    // Moved before GetRewards, whose own save then writes the new start together with the new
    // fractions.
    save.lastClaimTime = currentClaimTime;
    claimable = IsClaimable(); // so that the watch tells when the next claim opens, however soon that comes
    const ItemList rewards = GetRewards(hours, true);
    InventoryManager::Give(rewards, Place::PATROL, quiet);
    Save();
    Call();
}

void PatrolManager::QuickEarningAdPressed() {
    if (quickEarningAdValue->Get() <= 0) {
        VDebug::LogError("Insufficient ad value for getting patrol.");
        return;
    }
    // The attempt is spent and the earnings granted in the callback, not at the press. The journey
    // event below is sent as soon as the ad has been asked for, whatever becomes of it.
    RewardedAdManager::Instance().ShowRewardedAd(AD_PLACEMENT, [this] {
        quickEarningAdValue->Consume(1);
        GrantQuickEarnings();
    });
    Journey::Send("QuickEarnings");
}

void PatrolManager::QuickEarningEnergyPressed() {
    if (quickEarningEnergyValue->Get() <= 0) {
        VDebug::LogError("Insufficient energy value for getting patrol.");
        return;
    }
    UserManager& user = UserManager::Instance();
    // Having exactly the required energy is enough. A shortage is shown to the player, while an
    // empty counter above is only logged.
    if (user.GetEnergy() < config->quickEarningEnergyRequired) {
        AccountScreens::Get().ShowNotice(Notice::LOW_ENERGY);
        return;
    }
    // Both checks have passed by now, so an attempt is never spent without the energy, nor the
    // energy without an attempt.
    quickEarningEnergyValue->Consume(1);
    user.ConsumeEnergy(config->quickEarningEnergyRequired);
    GrantQuickEarnings();
    Journey::Send("QuickEarnings");
}

void PatrolManager::GrantQuickEarnings() {
    ReportTaskDone(MissionType::PATROL_QUICK_EARNING_CLAIM);
    // The last claim time is not touched, so the idle period runs on. The fractions are shared
    // with it: 0.75 left by a claim plus 12.5 earned here pays 13 and leaves 0.25.
    const ItemList rewards = GetRewards(config->quickEarningHours, true);
    // Stays 0 when no coins were earned, and the mission report is sent even then.
    int coins = 0;
    for (const ItemPtr& item : rewards)
        if (item->type == ItemType::COIN) coins = item->count;
    ReportTaskDone(MissionType::PATROL_QUICK_EARNING_COIN_EARN, coins);
    InventoryManager::ShowRewards(rewards, Place::PATROL_QUICK_EARNING);
    Save();
    Call();
}

void PatrolManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(PATROL_UNLOCKABLE_NAME)) return;
    // Stamps the time itself, as no screen has been opened for this claim. ClaimPressed still
    // refuses when the minimum wait has not passed.
    currentClaimTime = GameDateTime::UtcNow();
    ClaimPressed(true);
}

Routine PatrolManager::WatchClaimable() {
    // Set before the loop, so a claim that is already open when the watch starts is not announced
    // as new.
    claimable = IsClaimable();
    for (;;) {
        co_await RealSeconds(CLAIM_POLL_INTERVAL);
        // The file is written only when the date was changed, not at every poll.
        if (GameDateTime::PutRight(save.lastClaimTime, GameDateTime::UtcNow())) Save();
        const bool now = IsClaimable();
        // Only the turn from closed to open is announced. ClaimPressed updates the same flag, so
        // the next opening counts as a new one.
        if (now && !claimable) Call();
        claimable = now;
    }
}

Routine PatrolManager::RequestAuthorizationSoon() {
    // The flag is set before the wait, so a second claim within the five seconds does not ask
    // again.
    if (std::exchange(notificationAuthorizationRequested, true)) co_return;
    co_await RealSeconds(AUTHORIZATION_DELAY);
    NotificationManager::RequestAuthorization();
}

void PatrolManager::UpdateNotification() const {
    // The reschedule event can arrive before the loading step has set the config.
    if (!config) return;
    NotificationManager::Schedule(NOTIFICATION_ID, GameDateTime::Now().AddHours(config->deviceNotificationHours),
                                  "Rewards Ready!", "Come back and collect your rewards!", NotificationFeel::PRIZE);
}

// The feature's pop-up has just been shown: the player finds an hour of earnings waiting.
void PatrolManager::OnUnlockableUnlocked(const std::string& name) {
    if (name != PATROL_UNLOCKABLE_NAME) return;
    InitFirstTime();
    // Replaces the time that InitFirstTime has just set: an unlock at 12:00 starts the period at
    // 11:00. Whatever had built up before the unlock is dropped.
    save.lastClaimTime = GameDateTime::UtcNow().AddHours(-FIRST_UNLOCK_HOURS);
    Save();
    UpdateNotification();
}

void PatrolManager::OnCardFundChanged() {
    // Takes in the extra attempts that the card fund grants at this moment.
    if (initialized) quickEarningEnergyValue->SetMax(GetQuickEarningEnergyMax());
}

void PatrolManager::InitFirstTime() {
    save.lastClaimTime = GameDateTime::UtcNow();
    save.residuals.Clear();
    for (const PatrolConfig::Reward& reward : config->rewards) save.residuals[reward.type] = 0;
}

void PatrolManager::Load() {
    if (!config) return; // a cloud copy that came before the loading step, which reads it
    // Now is the fallback date for the reading that follows, and no fractions are kept from the
    // save being replaced.
    save = {.lastClaimTime = GameDateTime::UtcNow()};
    if (!PATROL_FILE.Load(save, DescribePatrol)) {
        // With no save to read, the period starts now with zero fractions, and the file is written
        // at once.
        InitFirstTime();
        return Save();
    }
    save.lastClaimTime = save.lastClaimTime.WithKind(DateTime::Kind::UTC);
    // Corrected here too, so that the first calculations do not have to wait for the poll.
    GameDateTime::PutRight(save.lastClaimTime, GameDateTime::UtcNow());
    for (auto& [type, residual] : save.residuals) residual = SaneResidual(residual);
    // The indexing alone adds an entry for a kind that the file lacks; kinds already read keep
    // their fraction.
    for (const PatrolConfig::Reward& reward : config->rewards) save.residuals[reward.type];
}

void PatrolManager::Save() const {
    PATROL_FILE.Save(save, DescribePatrol);
}

void PatrolManager::Call() const {
    // The event carries no values, so listeners have to ask this manager for them. State must
    // therefore be updated before this call.
    EventManager::Call<Events::Game::PatrolChanged>();
}
