// SkillManager's cards.
#include "game/skills/skill_levels.h"
#include "game/skills/skill_manager.h"

namespace {

// What the cards of weapons and boosters have in common. `row` is the level row that it describes.
SkillUiItem MakeCard(const auto& skill, std::string id, int level, int row) {
    SkillUiItem card;
    card.id = std::move(id);
    card.level = level;
    card.name = skill.name;
    card.description = skill.description;
    card.icons = skill.icons;
    // The clamp keeps the row inside the table: a weapon card of level 0 asks for row -1 and gets
    // row 0, and a row past the end becomes the last one. The table needs at least one row, or the
    // bounds of the clamp would cross.
    card.levelDescription = skill.levels[std::clamp(row, 0, int(skill.levels.size()) - 1)].description;
    return card;
}

} // namespace

std::string SkillManager::GetWeaponIcon(WeaponType type) const {
    return RowOf(type).icons.blackOutline;
}

std::vector<SkillUiItem> SkillManager::GetWeaponsUiData() const {
    std::vector<SkillUiItem> cards;
    for (const auto& weapon : weapons) cards.push_back(GetUpgradeItem(weapon->Type(), 0));
    return cards;
}

std::vector<SkillUiItem> SkillManager::GetBoostersUiData() const {
    std::vector<SkillUiItem> cards;
    for (const auto& booster : boosters) cards.push_back(GetUpgradeItem(booster->Type(), 0));
    return cards;
}

SkillUiItem SkillManager::GetUpgradeItem(WeaponType type, int addedLevel) const {
    const SkillConfig& config = SkillConfig::Get();
    const int level = GetOwnedLevel(type) + addedLevel;
    // A weapon at level 3 with one level added gets a card of level 4 that describes row 3, the
    // row that UpgradeWeapon applies next.
    SkillUiItem card = MakeCard(RowOf(type), GetUpgradeIdByType(type), level, level - 1);
    card.skillType = SkillType::WEAPON;
    card.weaponType = type;
    card.isEvo = config.IsEvo(type);
    return card;
}

SkillUiItem SkillManager::GetUpgradeItem(BoosterType type, int addedLevel) const {
    const SkillConfig& config = SkillConfig::Get();
    // This is 0 for a filler, which is never put in the list of boosters, so its card stays at
    // level 0 however often a chest repeats it.
    const int level = GetOwnedLevel(type);
    const bool isDefault = IsDefaultBooster(type);
    SkillUiItem card = MakeCard(RowOf(type), GetUpgradeIdByType(type), isDefault ? level : level + addedLevel,
                                addedLevel == 0 ? 0 : level);
    card.skillType = SkillType::BOOSTER;
    card.boosterType = type;
    card.isDefaultBooster = isDefault;
    if (!config.CanEvo(type)) return card;

    for (const WeaponType evolving : config.GetWeaponCanEvo(type)) {
        const SkillConfig::Weapon& weapon = RowOf(evolving);
        // CanOffer refuses a main weapon that the hero does not own, so evolutions of other main
        // weapons are left off the card.
        if (weapon.isMainWeapon && evolving != mainWeaponType) continue;
        // The flag stays set after the evolution, when the base weapon itself has left the list.
        card.evoItems.push_back({weapon.icons, GetWeapon(evolving) || OwnsEvoOf(evolving)});
    }
    return card;
}

std::vector<SkillUiItem> SkillManager::GetUpgradeItems(UpgradeIds ids, bool shuffle) const {
    // The shuffle comes before the counting, so the levels of a repeated id still rise from the
    // first card to the last.
    if (shuffle) VRandom::Shuffle(ids);
    std::map<std::string, int> occurrences;
    std::vector<SkillUiItem> cards;
    for (const std::string& id : ids) {
        // A skill owned at level 2 whose id comes twice gets a card of level 3 and then one of
        // level 4.
        const int addedLevel = ++occurrences[id];
        const bool isWeapon = GetUpgradeSkillById(id) == SkillType::WEAPON;
        cards.push_back(isWeapon ? GetUpgradeItem(GetUpgradeWeaponById(id), addedLevel)
                                 : GetUpgradeItem(GetUpgradeBoosterById(id), addedLevel));
    }
    return cards;
}
