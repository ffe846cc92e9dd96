// Drawing the pieces and blueprints that a generic reward stands for.
#include "framework/core/logging/v_debug.h"
#include "framework/core/utils/v_random.h"
#include "game/data/equipment/equipment_config.h"
#include "game/progression/equipment/equipment_manager.h"

#include <set>

namespace {

// Turns a generic reward into a concrete piece type, or into a count of blueprints per category,
// without storing anything. A piece draw settles the category first, from the request, from the
// gaps in what the player owns or by chance, and then picks a type within it. Blueprint draws work
// through a configured order of categories before they turn to chance. Gaps are read from save, so
// a reward has to be granted before the next draw takes it into account.
constexpr EquipmentType FIRST_WEAPON = EquipmentType::LIGHT_SWORD;

// Every category that the sets hold is equally likely, however many pieces it has.
EquipmentCategory DrawCategory(bool special, EquipmentSet set) {
    std::vector<EquipmentCategory> categories;
    // UNKNOWN as the filter lets every category through. Three weapons and one helmet shrink to
    // the list weapon, helmet, so the helmet comes up half the time and each weapon one time in
    // six.
    for (const auto* entry : EquipmentConfig::Get().GetEquipments(special, set, EquipmentCategory::UNKNOWN))
        if (std::ranges::count(categories, entry->category) == 0) categories.push_back(entry->category);
    return categories.empty() ? EquipmentCategory::UNKNOWN : VRandom::Random(categories);
}

} // namespace

EquipmentType EquipmentManager::GetNextEquipment(bool special, EquipmentSet set, EquipmentCategory category) const {
    if (category == EquipmentCategory::UNKNOWN) {
        // Upgrade materials count as owned, so one weapon material is enough to end this rule.
        if (!special && set == EquipmentSet::UNKNOWN && !HasAnyEquipment(EquipmentCategory::WEAPON))
            return FIRST_WEAPON;
        category = GetForcedEquipmentCategory();
    }
    const EquipmentType type = GetRandomEquipmentType(special, set, category);
    if (type != EquipmentType::UNKNOWN) return type;

    VDebug::LogError("Equipment not found for this reward.");
    // The fallback drops the wishes for special, set and category alike, so the player still gets
    // an ordinary piece.
    return GetRandomEquipmentType(false, EquipmentSet::UNKNOWN, EquipmentCategory::UNKNOWN);
}

EquipmentCategory EquipmentManager::GetForcedEquipmentCategory() const {
    for (const EquipmentCategory category : EquipmentConfig::Get().forcedEquipmentOrder)
        if (!HasAnyEquipment(category)) return category;
    return EquipmentCategory::UNKNOWN;
}

EquipmentType EquipmentManager::GetRandomEquipmentType(bool special, EquipmentSet set, EquipmentCategory category) {
    if (category == EquipmentCategory::UNKNOWN) category = DrawCategory(special, set);
    const auto entries = EquipmentConfig::Get().GetEquipments(special, set, category);
    return entries.empty() ? EquipmentType::UNKNOWN : VRandom::Random(entries)->type;
}

EquipmentCategory EquipmentManager::GetRandomEquipmentCategory() {
    return VRandom::Random(REAL_CATEGORIES);
}

EquipmentManager::CategoryCounts EquipmentManager::GetNextBlueprints(int count) const {
    // Categories that need no forced blueprint: those with a piece above level 1 or with
    // blueprints in stock.
    std::set<EquipmentCategory> served;
    for (const Piece& piece : save.equipments.Pieces())
        if (piece->level > 1) served.insert(piece->category);
    for (const auto& [category, owned] : save.blueprints)
        if (owned > 0) served.insert(category);

    // Each call marks its answer as served, so one draw forces a category at most once. With the
    // order weapon, helmet, gloves, the weapon served and a count of 4, the draw gives helmet,
    // gloves and two random ones.
    const auto nextCategory = [&] {
        for (const EquipmentCategory category : EquipmentConfig::Get().forcedBlueprintOrder)
            if (served.insert(category).second) return category;
        return EquipmentCategory::UNKNOWN;
    };
    CategoryCounts drawn;
    for (int left = count; left > 0; --left) {
        const EquipmentCategory forced = nextCategory();
        ++drawn[forced == EquipmentCategory::UNKNOWN ? GetRandomEquipmentCategory() : forced];
    }
    return drawn;
}

EquipmentManager::CategoryCounts EquipmentManager::GetRandomBlueprintCategories(int count) {
    CategoryCounts drawn;
    for (int left = count; left > 0; --left) ++drawn[GetRandomEquipmentCategory()];
    return drawn;
}
