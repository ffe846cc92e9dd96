// The tiles and records that the screens show.
#include "framework/core/localization/localization_utils.h"
#include "game/data/utils/game_utils.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/equipment/merge_ladder.h"
#include "game/progression/hero_power.h"

using MergeLadder::StepOf;

namespace {

using Tile = EquipmentUiItem;

// The key puts the set before the name, as in "<set>.<name>.title". The untranslated name goes
// along as the default text for either suffix, so a description passes the name as well.
std::string TextOf(const std::string& name, const std::string& set, const char* suffix) {
    const std::string key =
        GameUtils::NameToLocalizationKey(set) + "." + GameUtils::NameToLocalizationKey(name) + suffix;
    return LocalizationUtils::GetLocalizedString("Equipment", key, name);
}

// The base of every tile built here. It looks up no function for an UNKNOWN category, so the tile
// then keeps its default function.
Tile BlankTile(EquipmentUiItemType itemType, EquipmentCategory category, EquipmentQuality quality) {
    Tile tile;
    tile.itemType = itemType;
    tile.category = category;
    tile.categoryIcon = EquipmentManager::GetCategoryIcon(category);
    if (category != EquipmentCategory::UNKNOWN) tile.function = EquipmentManager::GetFunction(category);
    tile.quality = quality;
    return tile;
}

// Marks the tile as a stack of materials. A caller that shows one single material has to clear
// aggregatedUpgradeMaterial afterwards.
Tile MaterialTile(EquipmentUiItemType itemType, EquipmentCategory category, EquipmentQuality quality, int count) {
    Tile tile = BlankTile(itemType, category, quality);
    tile.isMaterial = tile.aggregatedUpgradeMaterial = true;
    tile.upgradeMaterialCount = count;
    return tile;
}

// Gives the tile the names and the picture of a type, if it is one.
void ShowType(Tile& tile, EquipmentType type) {
    // A type without a config entry leaves the tile as it was, which is how materials and UNKNOWN
    // pieces stay nameless. The set is dereferenced unchecked, so a configured type must belong to
    // a set.
    const EquipmentConfig::Equipment* entry = EquipmentConfig::Get().GetEquipment(type);
    if (!entry) return;
    const EquipmentConfig::Set& set = *EquipmentConfig::Get().GetSet(type);
    tile.type = type;
    tile.name = EquipmentManager::GetEquipmentTitle(entry->name, set.name);
    tile.description = EquipmentManager::GetEquipmentDescription(entry->name, set.name);
    tile.icon = entry->icon;
}

// Copies what the piece itself knows. Values that depend on the config's level tables are left out
// until ShowNumbers is called, so reward tiles carry none.
Tile PieceTile(EquipmentUiItemType itemType, const OwnedEquipment& piece) {
    Tile tile = BlankTile(itemType, piece.category, piece.quality);
    ShowType(tile, piece.type);
    if (const EquipmentConfig::Set* set = EquipmentConfig::Get().GetSet(piece.type)) {
        tile.set = set->type;
        tile.special = set->special;
    }
    tile.id = piece.id;
    tile.grade = piece.grade;
    tile.level = piece.level;
    return tile;
}

// Reads level, category, quality, grade and special back from the tile, so it has to run after
// PieceTile has filled them.
void ShowNumbers(Tile& tile) {
    const EquipmentConfig& config = EquipmentConfig::Get();
    tile.functionValue = config.GetFunctionValue(tile.level, tile.category, tile.quality, tile.grade, tile.special);
    tile.functionMaxLevel = config.GetFunctionMaxLevel(tile.category, tile.quality, tile.grade);
    tile.upgradeCoin = config.GetUpgradeCoin(tile.level);
    tile.upgradeBlueprint = config.GetUpgradeBlueprint(tile.level);
}

// The orders of the screens. The tile with the greater key is shown first.

auto CategoryRank(const Tile& tile) {
    const auto& order = EquipmentConfig::Get().categoryOrder;
    return std::ranges::find(order, tile.category) - order.begin();
}

// Quality decides first, then grade, then category: a better quality at grade 0 goes before a
// lower quality at its last grade.
auto MaterialKey(const Tile& tile) {
    return std::tuple(MergeLadder::Rank(tile.quality), tile.grade, CategoryRank(tile));
}

// Level outweighs quality here: a level 5 piece of the lowest quality goes before a level 4 piece
// of the best. The id is negated so that among equals the smaller one leads, as -3 is greater than
// -7.
auto PieceKey(const Tile& tile) {
    return std::tuple(tile.level, MaterialKey(tile), -tile.id);
}

// True is greater than false, so unlocked options come first, and among them those that can merge.
// Type stands before level, which keeps pieces of one type together within the same quality, grade
// and category.
auto OptionKey(const Tile& tile) {
    return std::tuple(!tile.isMergeLocked, tile.isMergePossible, MaterialKey(tile), tile.type, tile.level, -tile.id);
}

// Works on any record that has the two flags. Both callers pass the tiles of the whole collection,
// so equipped pieces and materials count too.
void NoteMerges(auto& data, const std::vector<Tile>& tiles) {
    data.isMergePossible = std::ranges::any_of(tiles, &Tile::isMergePossible);
    data.isMergeAllPossible = std::ranges::any_of(tiles, &Tile::isMergeAllPossible);
}

} // namespace

std::string EquipmentManager::GetEquipmentName(EquipmentType type) {
    const EquipmentConfig::Equipment* entry = EquipmentConfig::Get().GetEquipment(type);
    return entry ? GetEquipmentTitle(entry->name, EquipmentConfig::Get().GetSet(type)->name) : "Unknown";
}

std::string EquipmentManager::GetEquipmentTitle(const std::string& name, const std::string& set) {
    return TextOf(name, set, ".title");
}

std::string EquipmentManager::GetEquipmentDescription(const std::string& name, const std::string& set) {
    return TextOf(name, set, ".description");
}

// An id without a piece gives a default tile. A piece of UNKNOWN type is an upgrade material and
// gets no level numbers or upgrade checks.
Tile EquipmentManager::GetEquipmentUiItem(int id) const {
    const Piece piece = GetPiece(id);
    if (!piece) return {};
    return piece->type == EquipmentType::UNKNOWN ? GetMaterialEquipmentUiItem(*piece) : GetNormalEquipmentUiItem(piece);
}

Tile EquipmentManager::GetNormalEquipmentUiItem(const std::shared_ptr<Equipment>& piece) const {
    Tile tile = PieceTile(EquipmentUiItemType::NORMAL, *piece);
    ShowNumbers(tile);
    tile.isEquipped = IsEquipped(piece->id);
    tile.isUpgradePossible = IsUpgradePossible(piece->id);
    tile.isRecyclePossible = IsRecyclePossible(piece->id);
    tile.isDowngradePossible = IsDowngradePossible(piece->id);
    tile.hasNextForMerge = MergeLadder::HasNextForMerge(StepOf(*piece));
    tile.item = piece;
    // bind_front keeps the plain this pointer, so build may be called only while the manager is
    // alive. Called with a piece, it makes a fresh tile from that piece's current state.
    tile.build = std::bind_front(&EquipmentManager::GetNormalEquipmentUiItem, this);
    return tile;
}

// Borrows the stack tile with a count of 1, then gives it the id and grade of the one piece and
// takes the stack mark off.
Tile EquipmentManager::GetMaterialEquipmentUiItem(const Equipment& piece) {
    Tile tile = GetMaterialEquipmentUiItem(piece.quality, piece.category, 1);
    tile.id = piece.id;
    tile.grade = piece.grade;
    tile.aggregatedUpgradeMaterial = false;
    return tile;
}

Tile EquipmentManager::GetMaterialEquipmentUiItem(EquipmentQuality quality, EquipmentCategory category, int count) {
    return MaterialTile(EquipmentUiItemType::NORMAL, category, quality, count);
}

// A slot has no piece to take a quality from, so it gets NORMAL. GetEquipmentUiData replaces this
// tile when something is worn in the category.
Tile EquipmentManager::GetSlotEquipmentUiItem(EquipmentCategory category) {
    return BlankTile(EquipmentUiItemType::SLOT, category, EquipmentQuality::NORMAL);
}

Tile EquipmentManager::GetRewardEquipmentUiItem(EquipmentType type, EquipmentQuality quality) const {
    return GetRewardEquipmentUiItem(GetNewEquipment(type, quality));
}

Tile EquipmentManager::GetRewardEquipmentUiItem(const Equipment& piece) {
    return PieceTile(EquipmentUiItemType::REWARD, piece);
}

Tile EquipmentManager::GetRewardUpgradeMaterialUiItem(EquipmentCategory category, EquipmentQuality quality,
                                                      int count) const {
    return GetRewardUpgradeMaterialEquipmentUiItem(GetNewUpgradeMaterial(category, quality), count);
}

Tile EquipmentManager::GetRewardUpgradeMaterialEquipmentUiItem(const Equipment& material, int count) {
    Tile tile = MaterialTile(EquipmentUiItemType::REWARD, material.category, material.quality, count);
    tile.id = material.id;
    return tile;
}

// Previews the result before the merge happens. Id 0 stands for a piece that is not owned yet, and
// the level of the main piece carries over, so the numbers show the same level at the new quality
// and grade.
Tile EquipmentManager::GetMergeNextEquipmentUiItem(const Equipment& main) {
    const MergeLadder::Step next = MergeLadder::GetMergeEquipmentResult(StepOf(main));
    Tile tile =
        PieceTile(EquipmentUiItemType::MERGE_NEXT, {0, main.type, main.category, next.quality, next.grade, main.level});
    ShowNumbers(tile);
    return tile;
}

// The first slot shows the main piece's own grade, the others the grade that its partners must
// have. A partner slot gets a name and picture only when the merge demands the same type;
// otherwise it shows just the category, quality and grade.
Tile EquipmentManager::GetMergeSlotEquipmentUiItem(const Equipment& main, bool isFirst) {
    Tile tile = BlankTile(EquipmentUiItemType::MERGE_SLOT, main.category, main.quality);
    tile.grade = isFirst ? main.grade : MergeLadder::Partners(StepOf(main)).grade;
    if (isFirst || MergeLadder::IsTypeAppliedForMerge(StepOf(main))) {
        ShowType(tile, main.type);
        // A slot names the piece as the table does, untranslated.
        if (const EquipmentConfig::Equipment* entry = EquipmentConfig::Get().GetEquipment(main.type)) {
            tile.name = entry->name;
            tile.description = entry->description;
        }
    }
    return tile;
}

// Runs the three calculations once for the whole collection instead of once per piece. Each map
// must have an entry for every owned piece, because at() throws on a missing id.
std::vector<Tile> EquipmentManager::GetEquipmentItems() const {
    const std::map<int, bool> isMergeAllPossible = CalculateIsMergePossible(true);
    const std::map<int, bool> isMergePossible = CalculateIsMergePossible(false);
    const std::map<int, bool> isBetter = CalculateIsBetterThanEquipped();

    std::vector<Tile> tiles;
    for (const Piece& piece : save.equipments.Pieces()) {
        Tile& tile = tiles.emplace_back(GetEquipmentUiItem(piece->id));
        tile.isMergeAllPossible = isMergeAllPossible.at(piece->id);
        tile.isMergePossible = isMergePossible.at(piece->id);
        tile.isBetterThanEquipped = isBetter.at(piece->id);
    }
    return tiles;
}

EquipmentMenuUiData EquipmentManager::GetEquipmentUiData() const {
    EquipmentMenuUiData data;
    // The keys of the blueprint table decide which slots exist. A category with 0 blueprints still
    // gets its empty slot but is not listed among the blueprints.
    for (const auto& [category, count] : save.blueprints) {
        data.equipped[category] = GetSlotEquipmentUiItem(category);
        if (count != 0) data.blueprints[category] = count;
    }

    const std::vector<Tile> tiles = GetEquipmentItems();
    // Materials are stacked by quality and category, whatever their grade: three of the same kind
    // become one tile with a count of 3.
    std::map<std::pair<EquipmentQuality, EquipmentCategory>, int> materials;
    for (const Tile& tile : tiles) {
        if (tile.isMaterial)
            ++materials[{tile.quality, tile.category}];
        else if (tile.isEquipped)
            data.equipped[tile.category] = tile;
        else
            data.unequipped.push_back(tile);
    }
    for (const auto& [kind, count] : materials)
        data.upgradeMaterials.push_back(GetMaterialEquipmentUiItem(kind.first, kind.second, count));
    std::ranges::sort(data.unequipped, std::greater(), PieceKey);
    std::ranges::sort(data.upgradeMaterials, std::greater(), MaterialKey);

    data.attack = HeroPower::Attack();
    data.health = HeroPower::Health();
    NoteMerges(data, tiles);
    return data;
}

// The first id is the main piece and the others are its chosen partners. With no ids, or a first
// id that has no piece, the record is the plain list from which a main piece is picked.
EquipmentMergeMenuUiData EquipmentManager::GetMergeUiData(const Ids& ids) const {
    EquipmentMergeMenuUiData data;
    data.options = GetEquipmentItems();
    // Has to come before ShowMerge, which erases the other categories from the options; the flags
    // are meant for the whole collection.
    NoteMerges(data, data.options);

    if (const Piece main = ids.empty() ? nullptr : GetPiece(ids.front())) {
        ShowMerge(data, *main, ids);
    } else {
        // Materials can serve as partners but cannot start a merge.
        for (Tile& option : data.options) option.isMergeLocked = option.isMaterial;
    }
    // Sorting waits until here because OptionKey reads isMergeLocked, which either branch above
    // has just set.
    std::ranges::sort(data.options, std::greater(), OptionKey);
    return data;
}

// Narrows a record whose options are the whole collection down to the merge of `main`.
void EquipmentManager::ShowMerge(EquipmentMergeMenuUiData& data, const Equipment& main, const Ids& selected) const {
    data.next = GetMergeNextEquipmentUiItem(main);
    data.slots.push_back(GetMergeSlotEquipmentUiItem(main, true));
    // The new places are filled with the partner tile while the first slot stays: a merge count of
    // 3 gives the main slot and two partner slots.
    data.slots.resize(MergeLadder::Partners(StepOf(main)).GetMergeCount(), GetMergeSlotEquipmentUiItem(main, false));

    std::erase_if(data.options, [&](const Tile& tile) { return tile.category != main.category; });
    // The main piece is in both counts: with 3 slots, the main piece and two partners make the
    // merge full.
    const bool isFull = selected.size() >= data.slots.size();
    for (Tile& option : data.options) {
        option.isNotificationDisabled = true;
        option.isMergeSelected = std::ranges::count(selected, option.id) > 0;
        // A selected piece is never locked, so it can still be taken out again. The options come
        // from owned pieces, so GetPiece finds each of them.
        option.isMergeLocked = !option.isMergeSelected && !IsMergePossibleForThisItem(main, *GetPiece(option.id));
        // Holds back pieces that would fit but have no slot left. Pieces that do not fit are
        // already merge locked, so an option never has both locks.
        option.isMergeSelectionLocked = isFull && !option.isMergeSelected && !option.isMergeLocked;
    }
    // Follows the order of picking, not that of the table. It copies the tiles, so the flags above
    // must be final, and an id from another category is dropped because its option was erased.
    for (const int id : selected)
        if (const auto tile = std::ranges::find(data.options, id, &Tile::id); tile != data.options.end())
            data.selections.push_back(*tile);
}

// The check also guards the dereference: IsRecyclePossible is false for an id without a piece, and
// the result list then stays empty. The downgrade record works the same way.
EquipmentRecycleMenuUiData EquipmentManager::GetEquipmentRecycleMenuUiData(int id) const {
    const bool isPossible = IsRecyclePossible(id);
    return {isPossible, GetEquipmentUiItem(id), isPossible ? GetRecycleResult(*GetPiece(id)) : ItemList()};
}

EquipmentDowngradeMenuUiData EquipmentManager::GetEquipmentDowngradeMenuUiData(int id) const {
    const bool isPossible = IsDowngradePossible(id);
    return {isPossible, GetEquipmentUiItem(id), isPossible ? GetDowngradeResult(*GetPiece(id)) : ItemList()};
}

std::vector<std::vector<Tile>> EquipmentManager::GetSpecialSets() const {
    std::vector<std::vector<Tile>> sets;
    for (const EquipmentConfig::Set* set : EquipmentConfig::Get().GetSets(true, EquipmentSet::UNKNOWN)) {
        // The reference holds for this round only, since the next emplace_back may move the inner
        // vectors.
        std::vector<Tile>& tiles = sets.emplace_back();
        for (const EquipmentConfig::Equipment& entry : set->equipments)
            tiles.push_back(GetRewardEquipmentUiItem(entry.type, EquipmentQuality::EXCELLENT));
    }
    return sets;
}
