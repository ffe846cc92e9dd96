/*
 * Keeps a saved record per kind of card and derives from its two dates and one counter what is
 * running and what is owed. A purchase moves the dates and the counter, a claim settles them, and
 * a check each second clears the running flag of cards that have ended. Changes are written to the
 * save file and announced with CardFundChanged, except for the first expiry pass, which stays
 * silent. Loading passes through a repair step, so that the rest of the code can rely on dates
 * within range and on kinds that the configuration knows.
 */
#include "game/liveops/funds/card_fund_manager.h"

#include "engine/core/math.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/liveops/card_fund_config.h"
#include "game/data/time/game_date_time.h"
#include "game/liveops/offers/offer_price.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"

#include <algorithm>

REGISTER_COMPONENT(CardFundManager);

namespace {

constexpr float EXPIRY_CHECK_INTERVAL = 1; // real seconds
constexpr const char* ICON = "Canvas/MainMenu/Menus/BattleMenu/SideButtons/Left/MonthlyChipButton/Icon";

const TimeSpan ONE_DAY = TimeSpan::FromDays(1);

// Beyond anything that play reaches: a thousand takes of a monthly card are 83 years of it. A card holds no more
// uncollected takes than that, nor more uncollected days than they would have run for, so that a damaged file pays no
// wrapped or boundless sum.
constexpr int MOST_STORED_TAKES = 1000;
// This comes to 1000 * 30 + 1 = 30001 days before endDate. The last day to collect is endDate
// minus one, so at most 30000 days are ever owed after a repair.
const TimeSpan LONGEST_UNCOLLECTED_SPAN = TimeSpan::FromDays(MOST_STORED_TAKES * CardFundManager::PURCHASE_DAYS + 1);

DateTime Today() {
    return GameDateTime::Today();
}

// A damaged date, or the 0 of a file cut short, is kept within reach of the day arithmetic.
DateTime ToDate(std::int64_t ticks) {
    // One day is the least, so that taking ONE_DAY from an end date cannot go below zero; the
    // margin of 60 days at the top leaves room for adding a period.
    const std::int64_t least = ONE_DAY.ticks;
    const std::int64_t most = DateTime::MAX_TICKS - TimeSpan::FromDays(2 * CardFundManager::PURCHASE_DAYS).ticks;
    return DateTime(std::clamp(ticks, least, most), DateTime::Kind::LOCAL);
}

constexpr SaveFile SAVE_FILE{CardFundManager::SAVE_FILE_NAME, CardFundManager::SAVE_FILE_VERSION};
// Two ints for the kind and the reward count, two longs for the dates, one bool. It has to change
// along with DescribeCard.
constexpr int CARD_SIZE = GameSave::INT_SIZE * 2 + GameSave::LONG_SIZE * 2 + GameSave::BOOL_SIZE;

// A card's dates are the plain ticks of local midnights, with no time zone.
constexpr auto DescribeDate = [](SaveFields& fields, auto& date) {
    fields.template As<std::int64_t>(
        date, [](DateTime day) { return day.Ticks(); }, ToDate);
};

// Used for both saving and loading, so the order of these calls is the order in the file.
constexpr auto DescribeCard = [](SaveFields& fields, auto& entry) {
    auto& [type, card] = entry;
    fields.Field(type);
    DescribeDate(fields, card.endDate);
    fields.Field(card.isPurchased);
    DescribeDate(fields, card.lastClaimDate);
    fields.Field(card.purchaseRewardCount);
};

constexpr auto DescribeFund = [](SaveFields& fields, auto& fund) { fields.List(fund.cards, CARD_SIZE, DescribeCard); };

} // namespace

void CardFundManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &CardFundManager::Init);
    EventManager::AddListener<Events::GameState::UiPreInit>(this, &CardFundManager::OnChanged);
    EventManager::AddListener<Events::Game::CheatSkip>(this, &CardFundManager::OnChanged);
    // A cloud save replaces the file under the running game, so the records are read anew before
    // listeners are told.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, [this] {
        Load();
        OnChanged();
    });
}

void CardFundManager::Init() {
    SAVE_FILE.LoadWhole([this] { Load(); });
    // Ends the cards that ran out since the last save. It raises no event, unlike the later
    // passes.
    TimerReset(true);
    StartRoutine(CheckExpiry());
    UnlockManager::AddUnlockable(
        Unlockable::MONTHLY_CHIP,
        [] { return ChapterManager::Instance().GetChapterCountPassedFrom(ChapterState::COMPLETED) > 0; }, ICON);
}

Routine CardFundManager::CheckExpiry() {
    for (;;) {
        co_await RealSeconds(EXPIRY_CHECK_INTERVAL);
        TimerReset(false);
    }
}

// Clears only the flag. The dates and the counter stay, so gems left uncollected can still be
// claimed after the end.
void CardFundManager::TimerReset(bool firstTime) {
    bool changed = false;
    for (auto& [type, card] : save.cards) {
        // The end date is exclusive: a card ending on 1 July still runs on 30 June and is cleared
        // on 1 July.
        if (!card.isPurchased || Today() < card.endDate) continue;
        card.isPurchased = false;
        changed = true;
    }
    // Without this the file would be written on each check, once a second.
    if (!changed) return;
    Save();
    if (!firstTime) OnChanged();
}

void CardFundManager::OnChanged() const {
    EventManager::Call<Events::Game::CardFundChanged>();
}

void CardFundManager::SaveAndCall() const {
    Save();
    OnChanged();
}

const CardFundManager::Card* CardFundManager::Find(CardFundType type) const {
    return save.cards.Find(type);
}

// Goes by the flag and not the dates, so a card past its end counts until the next expiry check.
// Two running cards with values 20 and 30 give 50, and no running card gives 0.
int CardFundManager::GetBenefitValue(CardFundBenefitType type) const {
    int sum = 0;
    for (const auto& [kind, card] : save.cards) {
        if (!card.isPurchased) continue;
        const CardFundConfig::Card* config = CardFundConfig::Get().GetCard(kind);
        if (!config) continue;
        const auto benefit = std::ranges::find(config->benefits, type, &CardFundConfig::Benefit::type);
        if (benefit != config->benefits.end()) sum += benefit->value;
    }
    return sum;
}

// For a card ending on 1 July this gives 10 June on 10 June, and 30 June on any day from 1 July
// on.
DateTime CardFundManager::GetNewLastClaimDate(const Card& card) {
    return Today() < card.endDate ? Today() : card.endDate - ONE_DAY;
}

// For a card bought on 1 June, lastClaimDate is 31 May: one day is owed at once, 10 days on 10
// June, and 30 once it has ended. The floor of 0 covers a clock that has gone back behind the last
// claim.
int CardFundManager::GetUnclaimedDailyRewardCount(CardFundType type) const {
    const Card* card = Find(type);
    if (!card) return 0;
    return std::max(0, (GetNewLastClaimDate(*card) - card->lastClaimDate).Days());
}

int CardFundManager::GetUnclaimedPurchaseRewardCount(CardFundType type) const {
    const Card* card = Find(type);
    return card ? card->purchaseRewardCount : 0;
}

CardFundState CardFundManager::GetCardFundState(CardFundType type) const {
    // Asked before the flag, so an ended card with gems left is CLAIMABLE and not NOT_ACTIVE.
    if (GetUnclaimedDailyRewardCount(type) > 0 || GetUnclaimedPurchaseRewardCount(type) > 0)
        return CardFundState::CLAIMABLE;
    const Card* card = Find(type);
    return card && card->isPurchased ? CardFundState::CLAIMED : CardFundState::NOT_ACTIVE;
}

// With 10 days and one take uncollected, at 50 gems a day and 300 a take, the result is 10 * 50 +
// 1 * 300 = 800.
int CardFundManager::GetCurrentGemReward(CardFundType type) const {
    const CardFundConfig::Card* config = CardFundConfig::Get().GetCard(type);
    if (!config) return 0;
    // Counted wide, and held to what one grant can carry.
    return Math::TruncateToInt(double{1} * GetUnclaimedDailyRewardCount(type) * config->dailyGemReward +
                               double{1} * GetUnclaimedPurchaseRewardCount(type) * config->purchaseGemReward);
}

bool CardFundManager::IsAnyClaimPossible() const {
    return std::ranges::any_of(CardFundConfig::Get().cards, [this](const CardFundConfig::Card& card) {
        return GetCardFundState(card.type) == CardFundState::CLAIMABLE;
    });
}

bool CardFundManager::IsAnyCardActive() const {
    return std::ranges::any_of(CardFundConfig::Get().cards, [this](const CardFundConfig::Card& card) {
        const Card* record = Find(card.type);
        return record && record->isPurchased;
    });
}

CardFundUiData CardFundManager::GetCardFundUiData() {
    CardFundUiData data;
    for (const auto& [type, card] : save.cards) {
        // Dereferenced unchecked: this relies on the save holding only kinds from the
        // configuration, which Repair and the two methods that add records see to.
        const CardFundConfig::Card& config = *CardFundConfig::Get().GetCard(type);
        CardFundItemUiData& item = data.items.emplace_back();
        item.type = type;
        item.isPurchased = card.isPurchased;
        item.state = GetCardFundState(type);
        item.endDateTime = card.endDate;
        for (const CardFundConfig::Benefit& benefit : config.benefits)
            item.benefits.push_back({benefit.type, benefit.value});
        // The first two rewards are the configured amounts for one take and one day; currentReward
        // is the whole sum that a claim would pay now.
        item.purchaseReward = std::make_shared<GemItem>(config.purchaseGemReward);
        item.dailyReward = std::make_shared<GemItem>(config.dailyGemReward);
        item.currentReward = std::make_shared<GemItem>(GetCurrentGemReward(type));
        item.onPurchaseClicked = [this, type, productId = config.productId] {
            // OnPurchaseClicked is handed to Buy as its callback and grants the card; the click
            // itself only starts the purchase.
            OfferPrice::Buy(productId, [this, type] { OnPurchaseClicked(type); });
        };
        item.onClaimClicked = [this, type] { OnClaimClicked(type, false); };
        item.price = OfferPrice::Label(config.productId);
    }
    return data;
}

void CardFundManager::OnClaimClicked(CardFundType type, bool quiet) {
    if (GetCardFundState(type) != CardFundState::CLAIMABLE) return;
    // Has to be worked out before the record is settled below, because it is derived from the two
    // fields that are about to change.
    const int gems = GetCurrentGemReward(type);
    // A CLAIMABLE state implies that the record exists, so At finds it.
    Card& card = save.cards.At(type);
    card.lastClaimDate = GetNewLastClaimDate(card);
    card.purchaseRewardCount = 0;
    InventoryManager::Give({std::make_shared<GemItem>(gems)}, Place::CARD_FUND, quiet);
    SaveAndCall();
}

void CardFundManager::OnPurchaseClicked(CardFundType type) {
    const CardFundConfig::Card* config = CardFundConfig::Get().GetCard(type);
    Card* card = save.cards.Find(type);
    if (!config || !card) return;
    card->isPurchased = true;
    card->purchaseRewardCount += 1;
    const TimeSpan period = TimeSpan::FromDays(PURCHASE_DAYS);
    // A running card is extended from its end: one ending on 20 June and bought again on 10 June
    // ends on 20 July. Its lastClaimDate stays, so days already owed are kept.
    if (Today() < card->endDate) {
        card->endDate = card->endDate + period;
    } else {
        card->endDate = Today() + period;
        // The day before today, so that the day of purchase can be collected at once.
        card->lastClaimDate = Today() - ONE_DAY;
    }
    SaveAndCall();
    OfferPrice::PlayTaken();
    EventManager::Call(Events::Monetization::Purchased(config->productId));
}

void CardFundManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(Unlockable::MONTHLY_CHIP)) return;
    // The kinds are copied first, so that no iterator into the map is held while claims raise
    // events.
    std::vector<CardFundType> types;
    for (const auto& [type, card] : save.cards) types.push_back(type);
    for (const CardFundType type : types) OnClaimClicked(type, true);
}

// An idle card: ending today, it is not running, and its last day to collect equals lastClaimDate,
// so it owes 0 days.
CardFundManager::Card CardFundManager::NewCard() {
    return {.endDate = Today(), .isPurchased = false, .lastClaimDate = Today() - ONE_DAY, .purchaseRewardCount = 0};
}

void CardFundManager::Load() {
    // Emptied first, so that records from an earlier load do not mix with those of the file.
    save = {};
    if (!SAVE_FILE.Load(save, DescribeFund)) return InitFirstTime();
    // Does not look for ended cards: after a cloud load the next expiry check does that.
    Repair();
    UpdateSaveIfConfigChanged();
}

// A record of a kind that the configuration lacks can only come from a damaged file: it is dropped, since every
// question about a card needs its configuration.
void CardFundManager::Repair() {
    CardFundSave loaded = std::exchange(save, {});
    for (auto& [type, card] : loaded.cards) {
        if (!CardFundConfig::Get().cardsDictionary.contains(type)) continue;
        card.endDate = ToDate(card.endDate.Ticks());
        // The end date is repaired first because the floor here is counted back from it. The
        // subtraction is done on plain ticks, where a negative result is harmless, and ToDate then
        // lifts it into range.
        card.lastClaimDate =
            std::max(ToDate(card.lastClaimDate.Ticks()), ToDate(card.endDate.Ticks() - LONGEST_UNCOLLECTED_SPAN.ticks));
        card.purchaseRewardCount = std::clamp(card.purchaseRewardCount, 0, MOST_STORED_TAKES);
        save.cards[type] = card;
    }
}

void CardFundManager::InitFirstTime() {
    for (const CardFundConfig::Card& card : CardFundConfig::Get().cards) save.cards[card.type] = NewCard();
    Save();
}

// Gives kinds that are new in the configuration an idle record, and writes the file only if there
// were some.
void CardFundManager::UpdateSaveIfConfigChanged() {
    bool added = false;
    for (const CardFundConfig::Card& card : CardFundConfig::Get().cards) {
        if (save.cards.Contains(card.type)) continue;
        save.cards[card.type] = NewCard();
        added = true;
    }
    if (added) Save();
}

void CardFundManager::Save() const {
    SAVE_FILE.Save(save, DescribeFund);
}
