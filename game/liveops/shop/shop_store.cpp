#include "game/liveops/shop/shop_store.h"

#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "game/data/events/liveops_events.h"
#include "game/data/events/mission_events.h"
#include "game/data/time/game_date_time.h"
#include "game/data/time/time_chargeable_value.h"
#include "game/data/ui/account_screens.h"
#include "game/liveops/shop/shop_manager.h"

#include <algorithm>

namespace {

using Slot = DailyShopSave::Item;

// Versions 1 to 3 held the renewal's date as text.
constexpr SaveFile SHOP_FILE{ShopManager::SAVE_FILE_NAME, ShopManager::SAVE_FILE_VERSION};
constexpr SaveFile PACKS_FILE{ShopManager::PACKS_FILE_NAME, ShopManager::PACKS_FILE_VERSION};
constexpr int TEXT_DATE_UNTIL = 4;
constexpr int SLOT_SIZE = GameSave::BOOL_SIZE + 6 * GameSave::INT_SIZE;
constexpr int MOST_STORED_SLOT_COUNT = 10'000; // blueprints in a daily slot; the shop sells a handful

// Text that reads as neither form is due at once.
DateTime ReadTextDate(const std::string& text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date ? date->WithKind(DateTime::Kind::UTC) : DateTime(0, DateTime::Kind::UTC);
}

constexpr auto DescribeSlot = [](SaveFields& fields, auto& slot) {
    fields.Field(slot.itemType);
    fields.Field(slot.bought);
    fields.Field(slot.discount);
    fields.Field(slot.equipmentType);
    fields.Field(slot.equipmentQuality);
    fields.Field(slot.blueprintCategory);
    fields.Field(slot.count);
};

constexpr auto DescribeShop = [](SaveFields& fields, auto& shop) {
    fields.List(shop.guarantees, 2 * GameSave::INT_SIZE, [](SaveFields& entryFields, auto& entry) {
        entryFields.Field(entry.first);
        entryFields.Field(entry.second);
    });
    if (fields.Holds(1)) fields.Former<std::string>(shop.daily.refreshTime, TEXT_DATE_UNTIL, ReadTextDate);
    fields.Field(shop.daily.refreshTime, TEXT_DATE_UNTIL);
    fields.Field(shop.daily.freeGem, 1);
    fields.Field(shop.daily.adGem, 1);
    fields.List(shop.daily.items, SLOT_SIZE, DescribeSlot, 1);
    bool flag = true; // always written set; read and ignored
    fields.Field(flag, 2);
    fields.Field(shop.usedGemExtraRewardList, 3);
};

constexpr auto DescribePacks = [](SaveFields& fields, auto& ids) { fields.Field(ids); };

bool IsCategory(EquipmentCategory category) {
    return category >= EquipmentCategory::WEAPON && category < EquipmentCategory::UNKNOWN;
}

bool IsQuality(EquipmentQuality quality) {
    return quality >= EquipmentQuality::NORMAL && quality <= EquipmentQuality::LEGEND;
}

// A slot that a damaged file has made up would be sold as nothing, or given away. The daily shop sells blueprints and
// pieces alone, so a saved slot of another kind is reported and left out with the rest: every slot held is one of the
// two.
bool IsSound(const Slot& slot) {
    if (slot.itemType != ItemType::BLUEPRINT && slot.itemType != ItemType::EQUIPMENT) {
        VDebug::LogError(Format("The daily shop sells no {0}: its slot is left out", slot.itemType));
        return false;
    }
    if (slot.discount < 0 || slot.discount > 99) return false;
    if (slot.itemType == ItemType::BLUEPRINT)
        return IsCategory(slot.blueprintCategory) && slot.count > 0 && slot.count <= MOST_STORED_SLOT_COUNT;
    return IsQuality(slot.equipmentQuality) && slot.equipmentType != EquipmentType::UNKNOWN &&
           std::ranges::count(EnumValues<EquipmentType>(), slot.equipmentType) > 0;
}

// Before the first renewal: due at once.
ShopRecord FirstStart() {
    return {.daily = {.refreshTime = GameDateTime::UtcNow().Date().WithKind(DateTime::Kind::UTC)}};
}

// A key that the file holds twice keeps its first place and its last counter; a counter below 0 would hold its
// guarantee back for ever.
std::vector<std::pair<int, int>> Repaired(const std::vector<std::pair<int, int>>& guarantees) {
    std::vector<std::pair<int, int>> repaired;
    for (const auto& [key, counter] : guarantees) {
        const auto held = std::ranges::find(repaired, key, &std::pair<int, int>::first);
        (held == repaired.end() ? repaired.emplace_back(key, 0) : *held).second = std::max(0, counter);
    }
    return repaired;
}

} // namespace

void ShopStore::LoadWhole() {
    SHOP_FILE.LoadWhole([this] { Load(); });
    PACKS_FILE.LoadWhole([this] { LoadPacks(); });
}

void ShopStore::Load() {
    record = FirstStart();
    const std::optional<SaveFile::Found> loaded = SHOP_FILE.Load(record, DescribeShop);
    if (!loaded) return InitFirstTime();
    record.guarantees = Repaired(record.guarantees);
    const size_t slots = record.daily.items.size();
    std::erase_if(record.daily.items, [](const Slot& slot) { return !IsSound(slot); });
    // Gems taken below 0 would hand out more than a day holds.
    record.daily.freeGem = std::max(record.daily.freeGem, 0);
    record.daily.adGem = std::max(record.daily.adGem, 0);
    record.daily.refreshTime = record.daily.refreshTime.WithKind(DateTime::Kind::UTC);
    if (loaded->version != ShopManager::SAVE_FILE_VERSION || record.daily.items.size() != slots) Save();
}

void ShopStore::InitFirstTime() {
    record = FirstStart();
    Save();
}

void ShopStore::LoadPacks() {
    std::vector<std::string> ids;
    PACKS_FILE.Load(ids, DescribePacks);
    purchasedPacks = std::set(ids.begin(), ids.end());
}

void ShopStore::Save() const {
    SHOP_FILE.Save(record, DescribeShop);
}

void ShopStore::SavePacks() const {
    const std::vector<std::string> ids(purchasedPacks.begin(), purchasedPacks.end());
    PACKS_FILE.Save(ids, DescribePacks);
}

void AnnounceShopChanged() {
    EventManager::Call<Events::Game::ShopChanged>();
}

void CountShopMission(MissionType type, int value) {
    EventManager::Call(Events::Game::MissionTaskDone(type, value));
}

void RefuseShopTake(std::string_view table, std::string_view key, std::string_view fallback) {
    AudioManager::Sfx().Play("game", "claim-refused");
    AccountScreens::Get().ShowNotice(Notice::TOAST, LocalizationUtils::GetLocalizedString(table, key, fallback));
}

void ShowShopShortOf(ItemType type, int price) {
    AccountScreens::Get().ShowInsufficientResources(type, price);
}

ShopFreeBuyMethod ShopFreeMethod(const TimeChargeableValue* counter, int max, std::function<void()> pressed) {
    const int value = counter ? counter->Get() : 0;
    ShopFreeBuyMethod method;
    method.canUse = value > 0;
    method.pressed = std::move(pressed);
    method.remainingAttempts = value;
    method.maxAttempts = max;
    if (counter) method.nextFillTime = counter->GetNextFillTime();
    return method;
}
