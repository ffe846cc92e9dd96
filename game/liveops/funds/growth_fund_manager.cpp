/*
 * Tracks which packs are owned and which stage rewards in them have been claimed, and hands those
 * rewards out. The save holds ownership and claims only; progress is read live from the account
 * level, so a level change just raises GrowthFundChanged. UI data carries callbacks that lead to
 * OnItemClicked for rewards and, through OfferPrice::Buy, to OnPackClicked for packs. Both save
 * and announce each change that they make. Claims are stored by a stage's position in the
 * configuration, which ties old saves to the order of the stages.
 */
#include "game/liveops/funds/growth_fund_manager.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/user_events.h"
#include "game/data/liveops/growth_fund_config.h"
#include "game/data/ui/account_screens.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops/offers/offer_price.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(GrowthFundManager);

namespace {

constexpr const char* ICON = "Canvas/MainMenu/Menus/BattleMenu/SideButtons/Left/TreasureVaultButton/Icon";

const std::vector<GrowthFundConfig::Stage>& Stages() {
    return GrowthFundConfig::Get().stages;
}

int Level() {
    return UserManager::Instance().GetLevel();
}

// Null when the stage has no reward for this pack.
ItemPtr RewardOf(const GrowthFundConfig::Stage& stage, GrowthFundType type) {
    const ItemTypeCount* reward = stage.GetReward(type);
    if (!reward) return nullptr;
    return GameUtils::GetReward(*reward, false, false, EquipmentQuality::NORMAL);
}

constexpr SaveFile SAVE_FILE{GrowthFundManager::SAVE_FILE_NAME, GrowthFundManager::SAVE_FILE_VERSION};
// Covers the fixed part of a pack only; the claimed indexes vary in number and cannot be part of a
// constant.
constexpr int PACK_SIZE = GameSave::INT_SIZE * 2 + GameSave::BOOL_SIZE;

constexpr auto DescribePack = [](SaveFields& fields, auto& entry) {
    auto& [type, pack] = entry;
    fields.Field(type);
    fields.Field(pack.active);
    // The set goes to the file as a list in ascending order, and building a set from it again
    // drops any index that occurs twice.
    fields.template As<std::vector<int>>(
        pack.claimedItems, [](const std::set<int>& indexes) { return std::vector(indexes.begin(), indexes.end()); },
        [](const std::vector<int>& indexes) { return std::set(indexes.begin(), indexes.end()); });
};

constexpr auto DescribeFund = [](SaveFields& fields, auto& fund) { fields.List(fund.packs, PACK_SIZE, DescribePack); };

// The refusal sound goes with each toast, so quiet callers must not get here.
void ShowToast(std::string_view key, std::string_view fallback, const auto&... arguments) {
    AudioManager::Sfx().Play("game", "claim-refused");
    AccountScreens::Get().ShowNotice(
        Notice::TOAST, LocalizationUtils::GetLocalizedString("TreasureVault", key, fallback, arguments...));
}

} // namespace

void GrowthFundManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GrowthFundManager::Init);
    // A new level can open stages, although nothing in the save changes.
    EventManager::AddListener<Events::User::LevelChange>(this, &GrowthFundManager::OnChanged);
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &GrowthFundManager::Load);
}

void GrowthFundManager::Init() {
    SAVE_FILE.LoadWhole([this] { Load(); });
    UnlockManager::AddUnlockable(
        Unlockable::TREASURE_VAULT,
        [] {
            ChapterManager& chapters = ChapterManager::Instance();
            // Needs one completed chapter and some time survived in chapter 2; just finishing the
            // first chapter is not enough.
            return chapters.GetCompletedChapterCount() > 0 && chapters.GetChapterSurvivedSeconds(2) > 0;
        },
        ICON);
}

void GrowthFundManager::OnChanged() const {
    EventManager::Call<Events::Game::GrowthFundChanged>();
}

void GrowthFundManager::SaveAndCall() const {
    Save();
    OnChanged();
}

int GrowthFundManager::GetGrowthFundXp() const {
    return Level();
}

// Changes nothing and only logs, since progress has no value of its own to add to.
void GrowthFundManager::AddGrowthFundXp(int) const {
    VDebug::LogError("Growth Fund xp is user level currently. Change user level to increase growth fund xp.");
}

GrowthFundItemState GrowthFundManager::GetItemState(GrowthFundType type, int index) const {
    const Pack* pack = save.packs.Find(type);
    // A claim is looked up before ownership, so a claimed reward shows as CLAIMED whatever the
    // pack's flag says. A pack without a record is LOCKED.
    if (pack && pack->claimedItems.contains(index)) return GrowthFundItemState::CLAIMED;
    return pack && pack->active ? GrowthFundItemState::CLAIMABLE : GrowthFundItemState::LOCKED;
}

bool GrowthFundManager::IsAnyClaimPossible() const {
    for (int index = 0; index < std::ssize(Stages()); ++index) {
        // GetItemState leaves the level out, so it has to be tested here. Skipping a stage and not
        // stopping means that the stages need not be sorted by level.
        if (Level() < Stages()[index].requiredXp) continue;
        for (const GrowthFundConfig::Pack& pack : GrowthFundConfig::Get().packs)
            if (GetItemState(pack.type, index) == GrowthFundItemState::CLAIMABLE && IsPurchased(pack.type)) return true;
    }
    return false;
}

bool GrowthFundManager::IsPurchased(GrowthFundType type) const {
    const Pack* pack = save.packs.Find(type);
    return pack && pack->active;
}

GrowthFundStageItemUiData GrowthFundManager::GetGrowthFundStageItemUiData(GrowthFundType type, int index) {
    return {
        .state = GetItemState(type, index),
        .reward = RewardOf(Stages().at(index), type),
        .onClicked = [this, type, index] { OnItemClicked(type, index, false); },
    };
}

GrowthFundUiData GrowthFundManager::GetGrowthFundUiData() {
    GrowthFundUiData data{.xp = Level()};
    // The position in this loop becomes the index that a click claims and the save stores. With
    // {0, 1} claimed, a stage inserted at the front would show as claimed, and the old stage 1,
    // now 2, could be claimed again.
    for (int index = 0; index < std::ssize(Stages()); ++index) {
        data.stages.push_back({
            .requiredLevel = Stages()[index].requiredXp,
            .free = GetGrowthFundStageItemUiData(GrowthFundType::FREE, index),
            .normal = GetGrowthFundStageItemUiData(GrowthFundType::NORMAL, index),
            .advanced = GetGrowthFundStageItemUiData(GrowthFundType::ADVANCED, index),
        });
    }
    for (const GrowthFundConfig::Pack& pack : GrowthFundConfig::Get().packs) {
        const GrowthFundType type = pack.type;
        data.packs.push_back({
            .type = type,
            .price = OfferPrice::Label(pack.productId),
            .purchased = IsPurchased(type),
            .onPurchaseClicked =
                [this, type, productId = pack.productId] {
                    // OnPackClicked is the callback that Buy receives, not the handler of the
                    // click itself.
                    OfferPrice::Buy(productId, [this, type] { OnPackClicked(type); });
                },
        });
    }
    return data;
}

// Returns true only when a reward was given. The checks run from index to level to state, so a
// reward that is both too high and in an unowned pack gets the level toast.
bool GrowthFundManager::OnItemClicked(GrowthFundType type, int index, bool quiet) {
    if (index < 0 || index >= std::ssize(Stages())) {
        VDebug::LogError(Format("Growth fund stage index is invalid: {0}", index));
        return false;
    }
    const GrowthFundConfig::Stage& stage = Stages()[index];
    if (Level() < stage.requiredXp) {
        if (!quiet)
            ShowToast("toast.level", Format("Level {0} required", stage.requiredXp), Named("level", stage.requiredXp));
        return false;
    }
    const GrowthFundItemState state = GetItemState(type, index);
    if (state == GrowthFundItemState::CLAIMABLE) {
        // Recorded before the reward is given, so a repeated call for the same stage and pack
        // finds it CLAIMED. At finds the record because CLAIMABLE implies one.
        save.packs.At(type).claimedItems.insert(index);
        InventoryManager::Give({RewardOf(stage, type)}, Place::GROWTH_FUND, quiet);
        SaveAndCall();
        return true;
    }
    // From here on the reward is refused, and what is left is choosing the toast. A locked free
    // pack has none.
    if (quiet) return false;
    if (state == GrowthFundItemState::CLAIMED)
        ShowToast("toast.claimed", "Reward already claimed!");
    else if (type == GrowthFundType::ADVANCED)
        ShowToast("toast.buy-advanced", "Buy Advanced Treasure Vault first");
    else if (type == GrowthFundType::NORMAL)
        ShowToast("toast.buy-regular", "Buy Treasure Vault first");
    return false;
}

void GrowthFundManager::OnPackClicked(GrowthFundType type) {
    if (type == GrowthFundType::FREE) return VDebug::LogError("Free pack is free.");
    if (IsPurchased(type)) return VDebug::LogError("You already bought this pack.");
    const GrowthFundConfig::Pack* config = GrowthFundConfig::Get().GetPack(type);
    if (!config) return;
    // Only ownership is set. Rewards of stages already reached are not paid here; they turn
    // CLAIMABLE and wait for their own clicks.
    save.packs[type].active = true;
    SaveAndCall();
    OfferPrice::PlayTaken();
    EventManager::Call(Events::Monetization::Purchased(config->productId));
}

void GrowthFundManager::CheatClaim() {
    if (!UnlockManager::IsUnlocked(Unlockable::TREASURE_VAULT)) return;
    // Tries each stage with each kind of pack and leaves the refusing to OnItemClicked, which is
    // silent when quiet. Each successful claim saves by itself.
    for (int index = 0; index < std::ssize(Stages()); ++index)
        for (const GrowthFundType type : EnumValues<GrowthFundType>()) OnItemClicked(type, index, true);
    OnChanged();
}

void GrowthFundManager::PrintGrowthFundUiData(const GrowthFundUiData& data) const {
    std::string text = Format("Growth fund, level {0}", data.xp);
    // A cell is the first letter of the state, the first letter of the reward's type and the
    // count, so a locked reward of 50 starts with L and ends with 50.
    const auto cell = [](const GrowthFundStageItemUiData& item) {
        return Format(" {0}{1}{2}", EnumName(item.state)[0], EnumName(item.reward->type)[0], item.reward->count);
    };
    for (const GrowthFundStageUiData& stage : data.stages)
        text +=
            Format("\n{0}:{1}{2}{3}", stage.requiredLevel, cell(stage.free), cell(stage.normal), cell(stage.advanced));
    for (const GrowthFundPackUiData& pack : data.packs) text += Format("\n{0} {1}", pack.type, pack.price);
    VDebug::Log(text);
}

void GrowthFundManager::Load() {
    save = {};
    if (!SAVE_FILE.Load(save, DescribeFund)) return InitFirstTime();
    // The file has the kind only as the map's key, so a loaded pack still has the default FREE
    // here until it is copied in.
    for (auto& [type, pack] : save.packs) pack.type = type;
    UpdateSaveIfConfigChanged();
}

void GrowthFundManager::InitFirstTime() {
    for (const GrowthFundConfig::Pack& pack : GrowthFundConfig::Get().packs)
        save.packs[pack.type] = {.type = pack.type};
    // Set after the loop and through the map's operator, so the free pack is owned even if the
    // configuration does not list it.
    save.packs[GrowthFundType::FREE].active = true;
    Save();
}

// The free pack is owned from the first start, so a file that has lost it, cut short, gets it back owned.
void GrowthFundManager::UpdateSaveIfConfigChanged() {
    bool changed = false;
    for (const GrowthFundConfig::Pack& pack : GrowthFundConfig::Get().packs) {
        if (save.packs.Contains(pack.type)) continue;
        // A pack that is new in the configuration starts unowned and with no claims.
        save.packs[pack.type] = {.type = pack.type};
        changed = true;
    }
    // Comes after the loop, so that a free record just added above is made owned in the same pass
    // and saved with it.
    if (Pack* free = save.packs.Find(GrowthFundType::FREE); free && !free->active) {
        free->active = true;
        changed = true;
    }
    if (changed) Save();
}

void GrowthFundManager::Save() const {
    SAVE_FILE.Save(save, DescribeFund);
}
