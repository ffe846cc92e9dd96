/*
 * Keeps the player's record of one season and pays out its rewards. Load fills `save`, and the
 * queries find its season through SavedSeason, then derive level, states and sums from the stored
 * XP, the owned pass and the claim flags, so none of these results are stored. The UI gets a
 * snapshot whose callbacks lead back to OnItemClicked, OnExtraRewardClicked and OnPassClicked,
 * which check the state again before they change it. Once a second TimerReset compares the saved
 * season with the current one; when they differ, it pays what is still claimable and begins a new
 * record.
 */
#include "game/liveops/battle_pass_manager.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/liveops_events.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/offers/offer_price.h"
#include "game/progression/inventory_manager.h"

#include <algorithm>

REGISTER_COMPONENT(BattlePassManager);

namespace {

constexpr float SEASON_CHECK_INTERVAL = 1; // seconds of game time
// Beyond anything that a season gives, and far enough from the top of the range that the sums over it cannot wrap.
constexpr int MOST_STORED_XP = 1'000'000'000;

const BattlePassConfig& Config() {
    return BattlePassConfig::Get();
}

// Coins of the pass are hours of idle earnings: a grant turns them into coins at the rate of the moment, a display
// shows the hours.
ItemPtr GrantItem(const ItemTypeCount& reward) {
    return GameUtils::GetReward(reward, true, true, EquipmentQuality::NORMAL);
}

ItemPtr DisplayItem(const ItemTypeCount& reward) {
    return GameUtils::GetReward(reward, true, false, EquipmentQuality::NORMAL);
}

constexpr SaveFile SAVE_FILE{BattlePassManager::SAVE_FILE_NAME, BattlePassManager::SAVE_FILE_VERSION};

// A track's claim flags, one a stage.
constexpr auto DescribeTrack = [](SaveFields& fields, auto& track) {
    auto& [type, flags] = track;
    fields.Field(type);
    fields.Field(flags);
};

// Saving and loading share this description, so both go through the fields in the same order.
// Changing that order changes the layout of the file.
constexpr auto DescribePass = [](SaveFields& fields, auto& pass) {
    fields.Field(pass.active);
    fields.Field(pass.number);
    fields.Field(pass.battlePassType);
    fields.Field(pass.battlePassXp);
    fields.List(pass.claimedItems, GameSave::INT_SIZE * 2, DescribeTrack);
    fields.Field(pass.claimedExtraRewardCount);
};

int StageCount(const BattlePassConfig::Season& season) {
    return static_cast<int>(season.stages.size());
}

int LastRequirement(const BattlePassConfig::Season& season) {
    // Stage requirements count from the start of the season, so the last is the XP that completes
    // it. A season needs at least one stage.
    return season.stages.back().requiredBattlePassXp;
}

} // namespace

void BattlePassManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &BattlePassManager::Init, After<class PatrolManager>());
    // A cloud save replaces the whole record, since Load begins by clearing it.
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &BattlePassManager::Load);
    EventManager::AddListener<Events::GameState::UiPreInit>(this, &BattlePassManager::OnUiPreInit);
}

void BattlePassManager::Init() {
    // Passes compare by their place in the configured order, not by the value of their enum.
    rank = VCollection::EnumIndex<BattlePassType>(Config().passOrder);
    SAVE_FILE.LoadWhole([this] { Load(); });
}

void BattlePassManager::OnUiPreInit() {
    // The event can come again; a second loop must not start.
    if (std::exchange(seasonRoutineStarted, true)) return;
    TimerReset(true);
    StartRoutine(CheckSeason());
}

Routine BattlePassManager::CheckSeason() {
    for (;;) {
        co_await Seconds(SEASON_CHECK_INTERVAL);
        TimerReset(false);
    }
}

void BattlePassManager::OnChanged() const {
    EventManager::Call<Events::Game::BattlePassChanged>();
}

void BattlePassManager::SaveAndCall() const {
    // Written first, so the file already holds the change when listeners react to it.
    Save();
    OnChanged();
}

const BattlePassManager::Season* BattlePassManager::SavedSeason() const {
    // Null means that no season is active, or that the configuration does not know the saved
    // number. Callers treat both as no battle pass.
    return save.active ? Config().GetSeason(save.number) : nullptr;
}

bool BattlePassManager::RanksAtOrAbove(BattlePassType owned, BattlePassType type) const {
    return rank.Compare(owned, type) >= 0;
}

void BattlePassManager::AddBattlePassXp(int amount) {
    // Added in 64 bits, so the sum cannot wrap before it is clamped: 999,999,990 plus 50 stays at
    // 1,000,000,000. A negative amount stops at 0.
    save.battlePassXp =
        std::clamp(save.battlePassXp + std::int64_t{amount}, std::int64_t{0}, std::int64_t{MOST_STORED_XP});
    SaveAndCall();
}

BattlePassManager::Progress BattlePassManager::GetProgress(const Season& season) const {
    // Take stages at 100, 250 and 450 XP. With 300 the loop passes two of them: level 2, from 250
    // to 450.
    Progress progress{.currentXp = save.battlePassXp, .requiredXp = season.stages[0].requiredBattlePassXp};
    while (progress.currentXp >= progress.requiredXp) {
        ++progress.level;
        progress.startXp = progress.requiredXp;
        // Past the last stage there is no next requirement to read. With 500 XP the level is 3,
        // and both start and requirement stay at 450.
        if (progress.level >= StageCount(season)) break;
        progress.requiredXp = season.stages[progress.level].requiredBattlePassXp;
    }
    return progress;
}

bool BattlePassManager::IsClaimed(BattlePassType type, int index) const {
    const std::vector<bool>* flags = save.claimedItems.Find(type);
    // A track without flags, or an index outside them, reads as not claimed.
    return flags && index >= 0 && index < std::ssize(*flags) && (*flags)[index];
}

BattlePassItemState BattlePassManager::GetItemState(const Season& season, BattlePassType type, int index) const {
    if (IsClaimed(type, index)) return BattlePassItemState::CLAIMED;
    // LOCKED covers two cases: too little XP, and a track above the owned pass. An owned pass also
    // opens the tracks ranked below it.
    if (save.battlePassXp < season.stages.at(index).requiredBattlePassXp) return BattlePassItemState::LOCKED;
    return RanksAtOrAbove(save.battlePassType, type) ? BattlePassItemState::CLAIMABLE : BattlePassItemState::LOCKED;
}

int BattlePassManager::ExtraRewardsEarned(const Season& season) const {
    // With the last stage at 450 and a step of 100, 680 XP have earned 230 / 100 = 2. The count
    // ignores `maxAttempts` and means nothing before the last stage, so callers test both
    // themselves.
    return (save.battlePassXp - LastRequirement(season)) / season.extraReward.requiredBattlePassXp;
}

std::pair<BattlePassExtraRewardState, int> BattlePassManager::GetExtraRewardState(const Season& season) const {
    using enum BattlePassExtraRewardState;
    const int step = season.extraReward.requiredBattlePassXp;
    if (GetProgress(season).level < StageCount(season)) return {NOT_REACHED, 0};
    // Tested before CLAIMABLE, because the XP can go on earning beyond the limit, and those extra
    // rewards must not be offered.
    if (save.claimedExtraRewardCount >= season.extraReward.maxAttempts) return {CLAIMED, step};
    if (ExtraRewardsEarned(season) > save.claimedExtraRewardCount) return {CLAIMABLE, step};
    // The number is the progress within the current step: 680 XP with both earned rewards claimed
    // show 30 of 100. The two states above show a full step.
    return {LOCKED, (save.battlePassXp - LastRequirement(season)) % step};
}

int BattlePassManager::GetRemainingXp(const Season& season) const {
    const Progress progress = GetProgress(season);
    // Up to the last stage this is the way to the next level: 150 for 300 XP with the next stage
    // at 450.
    if (progress.level < StageCount(season)) return progress.requiredXp - progress.currentXp;
    const int earned = ExtraRewardsEarned(season);
    if (earned >= season.extraReward.maxAttempts) return 0;
    // Afterwards it is the way to the next extra reward: for 680 XP, 100 * 3 - 230 = 70. What has
    // been claimed does not matter here.
    return season.extraReward.requiredBattlePassXp * (earned + 1) - (save.battlePassXp - LastRequirement(season));
}

BattlePassUnlockNowDialogUiData BattlePassManager::GetBattlePassUnlockNowDialogUiData() const {
    const Season* season = SavedSeason();
    // Without a season both the XP and the price are 0.
    const int remaining = season ? GetRemainingXp(*season) : 0;
    return {.remainingXp = remaining, .unlockGemPrice = remaining * Config().battlePassXpPrice};
}

bool BattlePassManager::IsAnyClaimPossible() const {
    const Season* season = SavedSeason();
    if (!season) return false;
    // Tracks that the player does not own come out as LOCKED, so their rewards do not count as
    // possible claims.
    for (int index = 0; index < StageCount(*season); ++index)
        for (const BattlePassConfig::Pass& pass : Config().passes)
            if (GetItemState(*season, pass.type, index) == BattlePassItemState::CLAIMABLE) return true;
    return GetExtraRewardState(*season).first == BattlePassExtraRewardState::CLAIMABLE;
}

std::optional<BattlePassIconUiData> BattlePassManager::GetBattlePassIconUiData() const {
    const Season* season = SavedSeason();
    if (!season) return std::nullopt;
    const Progress progress = GetProgress(*season);
    return BattlePassIconUiData{
        .buttonImage = season->buttonBackground,
        .level = progress.level,
        .currentXp = progress.currentXp,
        .startXp = progress.startXp,
        .requiredXp = progress.requiredXp,
        .seasonNum = season->number,
    };
}

BattlePassStageItemUiData BattlePassManager::GetBattlePassStageItemUiData(const Season& season, BattlePassType type,
                                                                          int index) {
    // The callback keeps the track and the index but not the season, so a click is judged by the
    // season that is saved at that time.
    return {
        .state = GetItemState(season, type, index),
        .reward = DisplayItem(*season.stages.at(index).GetReward(type)),
        .onClicked = [this, type, index] { OnItemClicked(type, index, false); },
    };
}

std::pair<ItemList, ItemList> BattlePassManager::GetTotalRewards(BattlePassType type) const {
    const Season* season = SavedSeason();
    if (!season) return {};
    // Sums by item type, in the order in which the types first come.
    OrderedMap<ItemType, int> toClaim, toUnlock;
    for (int index = 0; index < StageCount(*season); ++index) {
        // What is left is split by XP alone, whether or not the pass is owned. That lets a pack
        // show what its purchase would make claimable at once and what would follow later.
        if (IsClaimed(type, index)) continue;
        const BattlePassConfig::SeasonStage& stage = season->stages[index];
        const ItemTypeCount& reward = *stage.GetReward(type);
        // With stages at 100, 250 and 450 and 300 XP, the first two rewards go to `toClaim` and
        // the third to `toUnlock`.
        auto& sums = save.battlePassXp >= stage.requiredBattlePassXp ? toClaim : toUnlock;
        sums[reward.type] += reward.count;
    }
    const auto toItems = [](const OrderedMap<ItemType, int>& sums) {
        ItemList items;
        for (const auto& [itemType, count] : sums) items.push_back(DisplayItem({itemType, count}));
        return items;
    };
    return {toItems(toClaim), toItems(toUnlock)};
}

std::optional<BattlePassUiData> BattlePassManager::GetBattlePassUiData() {
    const Season* season = SavedSeason();
    if (!season) return std::nullopt;
    const Progress progress = GetProgress(*season);
    BattlePassUiData data{
        .description = season->description,
        .background = season->background,
        .seasonName = season->name,
        .seasonNumber = season->number,
        .seasonEnd = season->endDate,
        .level = progress.level,
        .currentXp = progress.currentXp,
        .startXp = progress.startXp,
        .requiredXp = progress.requiredXp,
    };
    for (int index = 0; index < StageCount(*season); ++index) {
        data.stages.push_back({
            .free = GetBattlePassStageItemUiData(*season, BattlePassType::FREE, index),
            .basic = GetBattlePassStageItemUiData(*season, BattlePassType::BASIC, index),
            .premium = GetBattlePassStageItemUiData(*season, BattlePassType::PREMIUM, index),
        });
    }
    for (const BattlePassConfig::Pass& pass : Config().passes) {
        BattlePassPackUiData& pack =
            data.packs.emplace_back(BattlePassPackUiData{.type = pass.type, .name = pass.name});
        // A pack that is already owned, or ranks below the owned one, keeps just its type and
        // name: no price, no purchase callback and no lists.
        if (RanksAtOrAbove(save.battlePassType, pass.type)) continue;
        const BattlePassType type = pass.type;
        const std::string productId = ProductOf(type);
        pack.price = OfferPrice::Label(productId);
        // The pass is granted in the inner callback, which is handed to Buy, and not by the click
        // itself.
        pack.onPurchaseClicked = [this, type, productId] {
            OfferPrice::Buy(productId, [this, type] { OnPassClicked(type); });
        };
        std::tie(pack.rewardsToClaim, pack.rewardsToUnlock) = GetTotalRewards(type);
    }
    const auto [state, value] = GetExtraRewardState(*season);
    const BattlePassConfig::SeasonExtraReward& extra = season->extraReward;
    data.extraReward = {
        .description = extra.description,
        .maxAttempts = extra.maxAttempts,
        .requiredXp = extra.requiredBattlePassXp,
        .state = state,
        .currentXp = value,
        .onClicked = [this] { OnExtraRewardClicked(true); },
        .item = DisplayItem(*extra.GetReward(save.battlePassType)),
    };
    return data;
}

bool BattlePassManager::OnItemClicked(BattlePassType type, int index, bool quiet) {
    const Season* season = SavedSeason();
    if (!season) {
        VDebug::LogError("There is no active battle pass.");
        return false;
    }
    // Checked before GetItemState, whose `at` would throw on such an index.
    if (index < 0 || index >= StageCount(*season)) {
        VDebug::LogError(Format("Battle Pass item index is invalid: {0}", index));
        return false;
    }
    if (GetItemState(*season, type, index) != BattlePassItemState::CLAIMABLE) return false;
    // Marked before the reward is given, so a call that comes back here in the meantime finds it
    // CLAIMED and cannot pay it twice. The flags exist because InitSeasonSave and
    // UpdateSaveIfConfigChanged size them to the stages.
    save.claimedItems.At(type).at(index) = true;
    InventoryManager::Give({GrantItem(*season->stages[index].GetReward(type))}, Place::BATTLE_PASS, quiet);
    SaveAndCall();
    return true;
}

bool BattlePassManager::OnExtraRewardClicked(bool quiet) {
    const Season* season = SavedSeason();
    if (!season) {
        VDebug::LogError("There is no active battle pass.");
        return false;
    }
    // The same conditions as CLAIMABLE in GetExtraRewardState; the two must stay in step.
    if (save.battlePassXp < LastRequirement(*season) ||
        save.claimedExtraRewardCount >= season->extraReward.maxAttempts ||
        ExtraRewardsEarned(*season) <= save.claimedExtraRewardCount)
        return false;
    // One call pays one reward. With three earned and one claimed, two calls succeed and the next
    // returns false.
    ++save.claimedExtraRewardCount;
    InventoryManager::Give({GrantItem(*season->extraReward.GetReward(save.battlePassType))}, Place::BATTLE_PASS, quiet);
    SaveAndCall();
    return true;
}

// Nova from Star is an upgrade of its own.
std::string BattlePassManager::ProductOf(BattlePassType type) const {
    // The answer for PREMIUM depends on the pass owned at the time of the call: the upgrade for an
    // owner of BASIC, the full product otherwise.
    if (type == BattlePassType::BASIC) return Config().basicProductId;
    return save.battlePassType == BattlePassType::BASIC ? Config().upgradeToPremiumProductId
                                                        : Config().premiumProductId;
}

void BattlePassManager::OnPassClicked(BattlePassType type) {
    if (type == BattlePassType::FREE) return VDebug::LogError("Free pass is free.");
    // BASIC and PREMIUM are all that can be taken. A number that names no pass has no rank to compare, and changes
    // nothing.
    if (!IsDeclared(type)) {
        VDebug::LogError("There is no such pass to buy: " + EnumName(type));
        return SaveAndCall();
    }
    const BattlePassType owned = save.battlePassType;
    // Also refuses a lower pass, so a purchase can only raise the rank.
    if (RanksAtOrAbove(owned, type))
        return VDebug::LogError(Format("You already bought this pass.your pass: {0}your purchase: {1}", owned, type));

    // Must come before the pass changes. Afterwards an owner of BASIC who upgrades would be
    // reported with the full product instead of the upgrade.
    const std::string productId = ProductOf(type);
    // Nothing more is needed to open the track: GetItemState reads this field, so stages that the
    // XP has already reached become claimable at once.
    save.battlePassType = type;
    SaveAndCall();
    OfferPrice::PlayTaken();
    EventManager::Call(Events::Monetization::Purchased(productId));
}

void BattlePassManager::Test() {
    // Prints the same snapshot that the UI gets, and leaves the record as it is.
    const std::optional<BattlePassUiData> data = GetBattlePassUiData();
    if (!data) return VDebug::Log("There is no active battle pass.");
    std::string text = Format("Season {0} \"{1}\": level {2}, XP {3} ({4} to {5})", data->seasonNumber,
                              data->seasonName, data->level, data->currentXp, data->startXp, data->requiredXp);
    const auto cell = [](const BattlePassStageItemUiData& item) {
        return Format(" {0} {1} {2};", item.state, item.reward->type, item.reward->count);
    };
    for (int index = 0; index < std::ssize(data->stages); ++index) {
        const BattlePassStageUiData& stage = data->stages[index];
        text += Format("\n{0}:", index + 1) + cell(stage.free) + cell(stage.basic) + cell(stage.premium);
    }
    const auto list = [](const ItemList& items) {
        std::string names;
        for (const ItemPtr& item : items) names += Format(" {0} {1}", item->type, item->count);
        return names;
    };
    for (const BattlePassPackUiData& pack : data->packs)
        text += Format("\n{0} \"{1}\" {2}: to claim{3}; to unlock{4}", pack.type, pack.name, pack.price,
                       list(pack.rewardsToClaim), list(pack.rewardsToUnlock));
    const BattlePassExtraRewardUiData& extra = data->extraReward;
    text += Format("\nextra: {0} {1}/{2}, at most {3}, {4} {5}", extra.state, extra.currentXp, extra.requiredXp,
                   extra.maxAttempts, extra.item->type, extra.item->count);
    VDebug::Log(text);
}

void BattlePassManager::TimerReset(bool firstTime) {
    const Season* saved = SavedSeason();
    const Season* current = Config().GetCurrentSeason();
    // Compares pointers into the configuration. Both are null when no season is saved and none is
    // running, and then there is nothing to do either.
    if (saved == current) return;
    if (save.active && saved) {
        // Tries every stage of every track, and relies on OnItemClicked to refuse what is locked
        // or already claimed. Rewards of a pass that was not bought are lost with the season.
        for (int index = 0; index < StageCount(*saved); ++index)
            for (const BattlePassConfig::Pass& pass : Config().passes) OnItemClicked(pass.type, index, true);
        // Ends because each success raises the claimed count, which `maxAttempts` limits.
        while (OnExtraRewardClicked(true)) {
        }
        Save();
        if (!firstTime) OnChanged();
    }
    // Comes last: it wipes the XP, the pass and the flags by which the sweep decides what to pay.
    InitSeasonSave();
}

void BattlePassManager::InitSeasonSave() {
    // XP, extra rewards and a bought pass do not carry over into the next season.
    save = {};
    const Season* season = Config().GetCurrentSeason();
    // Between seasons the record stays inactive, and SavedSeason gives null until a new one
    // starts.
    if (!season) return;
    save.active = true;
    save.number = season->number;
    for (const BattlePassConfig::Pass& pass : Config().passes)
        save.claimedItems[pass.type] = std::vector<bool>(season->stages.size(), false);
}

void BattlePassManager::InitFirstTime() {
    InitSeasonSave();
    Save();
}

// A saved season that the configuration no longer has cannot be swept, since its stages are unknown: the record starts
// again with the season in force. A damaged count of extra rewards below 0 would pay more of them than the season
// allows, so it reads as none claimed.
void BattlePassManager::Load() {
    save = {};
    if (!SAVE_FILE.Load(save, DescribePass)) return InitFirstTime();
    // An undeclared pass has no rank to compare, so it counts as the free one.
    if (!IsDeclared(save.battlePassType)) save.battlePassType = BattlePassType::FREE;
    // Brings a damaged value back into the range that the later sums rely on: -50 becomes 0.
    save.battlePassXp = std::clamp(save.battlePassXp, 0, MOST_STORED_XP);
    save.claimedExtraRewardCount = std::max(0, save.claimedExtraRewardCount);
    if (save.active && !SavedSeason()) InitSeasonSave();
    UpdateSaveIfConfigChanged();
}

void BattlePassManager::UpdateSaveIfConfigChanged() {
    const Season* season = SavedSeason();
    if (!season) return;
    for (const BattlePassConfig::Pass& pass : Config().passes) {
        std::vector<bool>& flags = save.claimedItems[pass.type];
        // If a season grows from 30 stages to 35, the five new ones start unclaimed and the old
        // flags stay. If it shrinks, the flags past its end are dropped. A track that the record
        // lacked gets a full set.
        flags.resize(season->stages.size(), false);
    }
    Save();
}

void BattlePassManager::Save() const {
    SAVE_FILE.Save(save, DescribePass);
}
