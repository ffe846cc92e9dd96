/*
 * Loads the shop's packs, daily shop, crates, gems and coins, and answers price and crate lookups
 * on them. Read checks each section as it goes, including rules that tie sections together, and
 * ends with Init, which builds the crate lookup by type. The getters rely on those checks: some of
 * them use the lookup without a test of their own, so a config that did not come through Read must
 * at least have its crates filled and Init called.
 */
#include "game/data/liveops/shop_config.h"

#include "engine/core/format.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"

#include <algorithm>

namespace {

const ConfigFile<ShopConfig> SOURCE("config/shop");

constexpr int DAY_SECONDS = 24 * 3600;
// Read requires the first chapter pack to carry exactly this id and name, so a change in the
// config file has to be made here too.
constexpr const char* FIRST_PACK_ID = "chapter-pack-1";
constexpr const char* FIRST_PACK_NAME = "Starter Pack";

// The real categories, which the daily shop draws its pieces from.
constexpr EquipmentCategory CATEGORIES[] = {EquipmentCategory::WEAPON, EquipmentCategory::HELMET,
                                            EquipmentCategory::GLOVES, EquipmentCategory::SUIT,
                                            EquipmentCategory::GADGET, EquipmentCategory::SHOES};

// The weights of a table that is drawn from, which must be able to give something.
template <class Row>
std::vector<Row> ReadTable(Fields& fields, std::string_view name, auto readRest) {
    // The node is kept because a failure of the table as a whole is reported at it, while the rows
    // are read from its entries.
    const DataNode table = RequiredNode(fields, name);
    std::vector<Row> rows;
    std::vector<float> weights;
    for (const DataNode& entry : ItemsOf(table)) {
        // The reference is used only within this turn of the loop, as the next emplace_back may
        // move the rows.
        Row& row = rows.emplace_back();
        Fields::ReadRecord(entry, [&](Fields& record) {
            // The weight is the one field that all tables share; readRest adds the fields of the
            // particular row type.
            row.probability = ReadWeight(RequiredNode(record, "probability"));
            readRest(record, row);
        });
        weights.push_back(row.probability);
    }
    // Has to wait until all rows are read, since it judges the weights together and not one by
    // one.
    RequireDrawable(weights, table);
    return rows;
}

// Both ends count: 1 and 86400 seconds pass, 0 and 86401 are refused.
void ReadRefill(Fields& fields, std::string_view name, int& seconds) {
    const DataNode node = RequiredNode(fields, name);
    ReadValue(node, seconds);
    if (seconds <= 0 || seconds > DAY_SECONDS) node.Fail(Format("\"{0}\" runs from 1 second to a day", name));
}

// Shared by the special crate and the crates of the list. UNKNOWN as set or category means any,
// and the checks in ReadCrate compare against that value.
std::vector<CrateReward> ReadCrateRewards(Fields& fields) {
    return ReadTable<CrateReward>(fields, "rewards", [](Fields& record, CrateReward& row) {
        record.Required("quality", row.quality);
        record("special", row.special);
        record("set", row.set);
        record("category", row.category);
        record("guarantee", row.guarantee);
    });
}

ShopConfig::StagePack ReadStagePack(const DataNode& entry) {
    ShopConfig::StagePack pack;
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields.Required("name", pack.name);
        fields.Required("productId", pack.productId);
        fields.Required("valuePercent", pack.valuePercent);
        fields.Required("buttonTemplate", pack.buttonTemplate);
        const DataNode items = RequiredNode(fields, "items");
        for (const DataNode& item : ItemsOf(items)) {
            ItemTypeCount& reward = pack.items.emplace_back();
            ReadValue(item, reward);
            // Reported at the item itself, so the message leads to the faulty line and not to the
            // pack.
            if (reward.count <= 0) item.Fail("a pack's item needs a positive count");
        }
        if (pack.items.empty()) items.Fail("a chapter pack needs at least one item");
    });
    return pack;
}

// The order matters at the end: the quality table and the gem prices both have to be read before
// they can be compared with each other.
ShopConfig::DailyShop ReadDailyShop(const DataNode& node) {
    using DailyShop = ShopConfig::DailyShop;
    DailyShop shop;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("name", shop.name);
        ReadPositive(fields, "freeGemMax", shop.freeGemMax);
        ReadPositive(fields, "adGemMax", shop.adGemMax);
        ReadPositive(fields, "freeGemCount", shop.freeGemCount);
        shop.discountProbabilities = ReadTable<DailyShop::DiscountProbability>(
            fields, "discountProbabilities", [](Fields& record, DailyShop::DiscountProbability& row) {
                record.Required("discount", row.discount);
                // A discount of 100 would make the factor in Discounted and GetBlueprintPrice zero
                // and so the price as well; 99 is the highest that leaves something to pay.
                record.Check(row.discount >= 0 && row.discount <= 99, "a discount runs from 0 to 99");
            });
        ReadPositive(fields, "blueprintCount", shop.blueprintCount);
        shop.blueprintCountProbabilities = ReadTable<DailyShop::BlueprintCountProbability>(
            fields, "blueprintCountProbabilities", [](Fields& record, DailyShop::BlueprintCountProbability& row) {
                ReadPositive(record, "count", row.count);
            });
        ReadPositive(fields, "blueprintCoinPrice", shop.blueprintCoinPrice);
        const DataNode equipmentCount = RequiredNode(fields, "equipmentCount");
        ReadValue(equipmentCount, shop.equipmentCount);
        // Zero is accepted here, unlike in the counts read with ReadPositive, and means a daily
        // shop without equipment pieces.
        if (shop.equipmentCount < 0) equipmentCount.Fail("\"equipmentCount\" cannot be negative");
        shop.equipmentQualityProbabilities = ReadTable<DailyShop::EquipmentQualityProbability>(
            fields, "equipmentQualityProbabilities", [](Fields& record, DailyShop::EquipmentQualityProbability& row) {
                record.Required("quality", row.quality);
            });
        const DataNode prices = RequiredNode(fields, "equipmentGemPrices");
        for (const DataNode& entry : ItemsOf(prices)) {
            DailyShop::EquipmentGemPrice& price = shop.equipmentGemPrices.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                record.Required("quality", price.quality);
                record.Required("category", price.category);
                ReadPositive(record, "price", price.price);
            });
        }
        // Every quality in the table needs a price in each of the six categories, whatever its
        // probability: two qualities need twelve prices. Otherwise a piece could be drawn for
        // which FindEquipmentPrice returns null.
        for (const DailyShop::EquipmentQualityProbability& drawn : shop.equipmentQualityProbabilities) {
            for (const EquipmentCategory category : CATEGORIES) {
                const bool priced = std::ranges::any_of(shop.equipmentGemPrices, [&](const auto& price) {
                    return price.quality == drawn.quality && price.category == category;
                });
                if (!priced) prices.Fail(Format("no gem price for {0} {1}", drawn.quality, category));
            }
        }
    });
    return shop;
}

// Reads one entry of the crate list and then applies the rules of its type. These run after the
// record is complete because they look at the type and the reward rows together.
ShopConfig::Crate ReadCrate(const DataNode& entry) {
    ShopConfig::Crate crate;
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields.Required("name", crate.name);
        fields.Required("type", crate.type);
        fields.Check(crate.type != CrateType::SPECIAL, "the special crate is written apart, as \"specialCrate\"");
        // Only the common crate has a gem price in its record; for another type the field keeps
        // its default.
        if (crate.type == CrateType::COMMON) ReadPositive(fields, "gemPrice", crate.gemPrice);
        ReadRefill(fields, "adRefillTime", crate.adRefillTime);
        ReadPositive(fields, "adMax", crate.adMax);
        crate.rewards = ReadCrateRewards(fields);
    });
    if (crate.type == CrateType::COMMON) {
        // A new player's first key gives the first weapon, which only a plain row of any piece can.
        for (const CrateReward& row : crate.rewards)
            if (row.special || row.set != EquipmentSet::UNKNOWN || row.category != EquipmentCategory::UNKNOWN)
                entry.Fail("every row of the common crate is a plain piece of any set and any category");
    } else {
        const auto& rows = crate.rewards;
        // The length is tested first, so a table too short to have the guarantee row fails the
        // check and is never indexed beyond its end. The row must also have a positive guarantee:
        // an EXCELLENT piece of any kind with guarantee 0 is refused.
        const bool guaranteed = std::ssize(rows) > ShopConfig::ELITE_GUARANTEE_ROW && [&] {
            const CrateReward& row = rows[ShopConfig::ELITE_GUARANTEE_ROW];
            return row.quality == EquipmentQuality::EXCELLENT && !row.special && row.set == EquipmentSet::UNKNOWN &&
                   row.category == EquipmentCategory::UNKNOWN && row.guarantee > 0;
        }();
        if (!guaranteed)
            entry.Fail(Format("the elite crate's row {0} is its guaranteed plain EXCELLENT piece of any kind",
                              ShopConfig::ELITE_GUARANTEE_ROW));
    }
    return crate;
}

template <class Row>
void RequireAny(const DataNode& node, const std::vector<Row>& rows, std::string_view what) {
    // The node is passed along so that the failure points at the empty list in the config file.
    if (rows.empty()) node.Fail(Format("the shop needs at least one {0}", what));
}

} // namespace

// The cast cuts the fraction off, so the result is rounded down for prices above zero: 99 at 10%
// off is 89.1 and costs 89.
int ShopConfig::DailyShop::Discounted(float price, int discount) {
    return static_cast<int>(static_cast<float>(100 - discount) / 100.0f * price);
}

int ShopConfig::DailyShop::GetBlueprintPrice(int count, int discount) const {
    // Multiplied from the left, as the price always was: 3 at 10% off 200 is 539.
    const float factor = static_cast<float>(100 - discount) / 100.0f;
    // The float 0.9 is slightly below nine tenths, so times 3 and then times 200 it ends just
    // short of 540 and is cut to 539. Multiplying 3 by 200 first would round to 540 and change the
    // price.
    return static_cast<int>(factor * static_cast<float>(count) * static_cast<float>(blueprintCoinPrice));
}

// The first matching row wins if a pair is written twice. Null is possible for a quality that is
// not in the quality table, as Read demands prices only for those. The pointer leads into
// `equipmentGemPrices` and lasts as long as that list is unchanged.
const ShopConfig::DailyShop::EquipmentGemPrice*
ShopConfig::DailyShop::FindEquipmentPrice(EquipmentQuality quality, EquipmentCategory category) const {
    const auto row = std::ranges::find_if(equipmentGemPrices, [&](const EquipmentGemPrice& price) {
        return price.quality == quality && price.category == category;
    });
    return row == equipmentGemPrices.end() ? nullptr : &*row;
}

const ShopConfig& ShopConfig::Get() {
    return SOURCE.Get();
}

// Sections are read one after another into a local config, which is returned only when all of them
// have passed.
ShopConfig ShopConfig::Read(const DataNode& node) {
    ShopConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode packs = RequiredNode(fields, "stagePacks");
        for (const DataNode& entry : ItemsOf(packs)) config.stagePacks.push_back(ReadStagePack(entry));
        // Must come before the next check, which reads element 0 and needs the list to have one.
        RequireAny(packs, config.stagePacks, "chapter pack");
        if (config.stagePacks[0].productId != FIRST_PACK_ID || config.stagePacks[0].name != FIRST_PACK_NAME)
            packs.Fail(Format("the first chapter pack is \"{0}\", the \"{1}\"", FIRST_PACK_ID, FIRST_PACK_NAME));

        config.dailyShop = ReadDailyShop(RequiredNode(fields, "dailyShop"));

        Fields::ReadRecord(RequiredNode(fields, "specialCrate"), [&](Fields& record) {
            SpecialCrate& special = config.specialCrate;
            record.Required("name", special.name);
            ReadPositive(record, "x1Gem", special.x1Gem);
            ReadPositive(record, "x10Gem", special.x10Gem);
            special.rewards = ReadCrateRewards(record);
        });

        const DataNode crates = RequiredNode(fields, "crates");
        for (const DataNode& entry : ItemsOf(crates)) {
            Crate crate = ReadCrate(entry);
            // A later crate of the same type would replace the earlier one in the lookup, so the
            // second is refused instead. The comparison also has to come before the move below,
            // while `crate` still holds its data.
            if (std::ranges::find(config.crates, crate.type, &Crate::type) != config.crates.end())
                entry.Fail(Format("a second {0} crate", crate.type));
            config.crates.push_back(std::move(crate));
        }
        // GetCrateRewards and GetEliteGuaranteeRow look these types up with at(), which throws for
        // a missing key. Together with the check for repeats, this leaves exactly one crate of
        // each of the two types.
        for (const CrateType type : {CrateType::COMMON, CrateType::ELITE})
            if (std::ranges::find(config.crates, type, &Crate::type) == config.crates.end())
                crates.Fail(Format("no {0} crate", type));

        const DataNode gems = RequiredNode(fields, "gems");
        for (const DataNode& entry : ItemsOf(gems)) {
            Gem& gem = config.gems.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                record.Required("name", gem.name);
                record.Required("productId", gem.productId);
                ReadPositive(record, "count", gem.count);
                record.Required("valuePercent", gem.valuePercent);
                record("icon", gem.icon);
            });
        }

        const DataNode coins = RequiredNode(fields, "coins");
        for (const DataNode& entry : ItemsOf(coins)) {
            Coin& coin = config.coins.emplace_back();
            Fields::ReadRecord(entry, [&](Fields& record) {
                ReadPositive(record, "valueHours", coin.valueHours);
                ReadPositive(record, "gemPrice", coin.gemPrice);
                record("icon", coin.icon);
            });
        }
        RequireAny(coins, config.coins, "coin pack"); // the first is also free and paid by an ad

        ReadPositive(fields, "coinFreeMax", config.coinFreeMax);
        ReadRefill(fields, "coinFreeRefillTime", config.coinFreeRefillTime);
        ReadPositive(fields, "coinAdMax", config.coinAdMax);
        ReadRefill(fields, "coinAdRefillTime", config.coinAdRefillTime);
    });
    // Comes last because it copies the finished crates into the lookup; called earlier, it would
    // miss those still to be read.
    config.Init();
    return config;
}

// The lookup holds copies, so a later change to `crates` shows in the getters only after another
// call. Clearing first makes repeated calls possible without false reports of duplicates. If a
// type does occur twice, it is logged and the last one stays.
void ShopConfig::Init() {
    cratesDictionary.clear();
    for (const Crate& crate : crates) {
        if (cratesDictionary.contains(crate.type))
            VDebug::LogError(Format("Multiple crate configs found for {0}", crate.type));
        cratesDictionary[crate.type] = crate;
    }
}

// For a config that came through Read, SPECIAL is never in this lookup, since ReadCrate refuses it
// in the list; GetSpecialCrate answers for that type.
const ShopConfig::Crate* ShopConfig::GetCrate(CrateType type) const {
    return FindOrLog(cratesDictionary, type, "Crate config not found for {0}");
}

// The counterpart of GetCrate: every type but SPECIAL is logged as an error and gives null.
const ShopConfig::SpecialCrate* ShopConfig::GetSpecialCrate(CrateType type) const {
    if (type == CrateType::SPECIAL) return &specialCrate;
    VDebug::LogError(Format("Special Crate config not found for {0}", type));
    return nullptr;
}

// Returns a reference into this config, so it must not outlive it. A type that is neither special
// nor in the lookup has no fallback: at() throws std::out_of_range.
const std::vector<CrateReward>& ShopConfig::GetCrateRewards(CrateType type) const {
    if (IsSpecial(type)) return specialCrate.rewards;
    return cratesDictionary.at(type).rewards;
}

// Both at() calls rest on checks made while loading: Read requires an elite crate, and ReadCrate
// requires its table to reach this row and the row to be the guaranteed plain EXCELLENT piece.
const CrateReward& ShopConfig::GetEliteGuaranteeRow() const {
    return cratesDictionary.at(CrateType::ELITE).rewards.at(ELITE_GUARANTEE_ROW);
}
