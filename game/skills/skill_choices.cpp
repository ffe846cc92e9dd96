// SkillManager's two draws: the cards of a level-up, and the contents of a chest.
#include "framework/core/logging/v_debug.h"
#include "game/data/devtools/developer_access.h"
#include "game/skills/skill_levels.h"
#include "game/skills/skill_manager.h"

namespace {

using UpgradeIds = SkillManager::UpgradeIds;

constexpr float ALL_WEIGHT = 100; // percent
constexpr int COIN_STEP = 10;     // a chest's coins are a multiple of this

// Consulted for drawn cards and for the contents of chests. The tutorial's rows and the fillers
// are not checked against it.
bool IsExcluded(NamedEnum auto type) {
    return DeveloperAccess::Get().ShouldSkipSkillUpgrade(type);
}

UpgradeIds IdsOf(const SkillConfig::Upgrade& row) {
    UpgradeIds ids;
    for (const SkillConfig::Upgrade::Item& item : row.items) {
        ids.push_back(item.skillType == SkillType::BOOSTER ? SkillManager::GetUpgradeIdByType(item.boosterType)
                                                           : SkillManager::GetUpgradeIdByType(item.weaponType));
    }
    return ids;
}

// Up to `count` different ids, in the order drawn. When only weights of 0 are left, those are drawn evenly.
UpgradeIds DrawDistinct(const UpgradeIds& ids, const std::vector<float>& weights, int count) {
    const std::vector<float> evenWeights(ids.size(), 1);
    // Nothing in this function sets an entry, so the ids stay different only because
    // VRandom::Index marks its pick here.
    std::vector<bool> chosen(ids.size());
    UpgradeIds drawn;
    // The limit is the smaller of the two numbers. With three ids and a count of 4 the loop ends
    // after three draws, as a fourth would find nothing left to pick.
    while (std::ssize(drawn) < std::min<std::ptrdiff_t>(count, std::ssize(ids))) {
        int pick = VRandom::Index(weights, chosen);
        if (pick == VRandom::NO_PICK) pick = VRandom::Index(evenWeights, chosen);
        drawn.push_back(ids.at(pick));
    }
    return drawn;
}

} // namespace

std::vector<SkillUiItem> SkillManager::GetUpgrades() const {
    const SkillConfig& config = SkillConfig::Get();
    const int level = GetLevel();
    // The level is the sum of all owned levels, so a hero with only the starting weapon is at 1
    // and gets row 0. With three tutorial rows, levels 1 to 3 use them and level 4 is the first
    // that is drawn.
    if (isTutorial && level >= 1 && level <= std::ssize(config.tutorialUpgrades))
        return GetUpgradeItems(IdsOf(config.tutorialUpgrades[level - 1]), false);

    UpgradeIds ids = DrawUpgrades();
    if (!ids.empty()) return GetUpgradeItems(ids, true);

    VDebug::Assert(config.upgradeCount >= 2, "How to choose between default boosters?");
    // There are two fillers, so a larger upgradeCount still gives two cards.
    for (const BoosterType filler : GetDefaultBoosters()) {
        if (std::ssize(ids) < config.upgradeCount) ids.push_back(GetUpgradeIdByType(filler));
    }
    return GetUpgradeItems(ids, false);
}

// Weapons and boosters each share their part of the weight evenly.
UpgradeIds SkillManager::DrawUpgrades() const {
    const SkillConfig& config = SkillConfig::Get();
    const float ratio = config.GetWeaponRatio(GetLevel());
    UpgradeIds ids;
    std::vector<float> weights;
    const auto addGroup = [&](const auto& table, auto typeOf, float groupWeight) {
        for (const auto& skill : table) {
            if (CanOffer(skill.*typeOf)) ids.push_back(GetUpgradeIdByType(skill.*typeOf));
        }
        // At this point weights still has the length it had before this group, so the difference
        // is the number of ids that the group has just added.
        const size_t added = ids.size() - weights.size();
        // With a ratio of 70, two weapons get 35 each and three boosters 10 each. The test avoids
        // a division by zero for a group that has nothing to offer.
        if (added > 0) weights.resize(ids.size(), groupWeight / float(added));
    };
    addGroup(config.weapons, &SkillConfig::Weapon::weaponType, ratio);
    addGroup(config.boosters, &SkillConfig::Booster::boosterType, ALL_WEIGHT - ratio);
    return DrawDistinct(ids, weights, config.upgradeCount);
}

// The order of the tests matters. An owned weapon, evolved or not, only needs a level left. An
// evolved form that is not owned needs a base that is ready, but no free slot, because it takes
// the place of that base. Only then do the rules for a new weapon apply.
bool SkillManager::CanOffer(WeaponType type) const {
    const SkillConfig& config = SkillConfig::Get();
    if (IsExcluded(type)) return false;
    if (GetWeapon(type)) return GetOwnedLevel(type) < GetMaxLevel(type);
    if (config.IsEvo(type)) return IsReadyToEvolve(config.GetWeaponByEvo(type));
    // Without the OwnsEvoOf test a base weapon could be offered again after it had evolved, since
    // it is no longer in the list.
    return !RowOf(type).isMainWeapon && !OwnsEvoOf(type) && HasFreeSlot(weapons.size());
}

bool SkillManager::CanOffer(BoosterType type) const {
    if (IsExcluded(type) || IsDefaultBooster(type)) return false;
    return GetBooster(type) ? GetOwnedLevel(type) < GetMaxLevel(type) : HasFreeSlot(boosters.size());
}

// Weapons and boosters are counted apart against the same limit. With a skillCount of 5, a fifth
// weapon may still be offered but not a sixth.
bool SkillManager::HasFreeSlot(size_t ownedCount) const {
    return unlimitedSkillCount || int(ownedCount) < SkillConfig::Get().skillCount;
}

// The weapon must be at its last level, while the booster only has to be owned, at whatever level.
bool SkillManager::IsReadyToEvolve(WeaponType type) const {
    const SkillConfig& config = SkillConfig::Get();
    return config.HasEvo(type) && GetOwnedLevel(type) >= GetMaxLevel(type) &&
           GetBooster(config.GetBoosterRequiredForEvo(type));
}

ChestUiData SkillManager::GetChestUpgrades() const {
    const SkillConfig::Chest& chest = SkillConfig::Get().chests.at(VRandom::Index(SkillConfig::Get().chests));
    UpgradeIds levels = GetRemainingLevels();
    UpgradeIds evolutions = GetReadyEvolutions();
    // The places left after the evolutions; negative when there are more evolutions than the chest
    // has room for.
    const int levelCount = chest.count - int(evolutions.size());
    // With a count of 5, one evolution and two remaining levels, levelCount is 4, so fillers bring
    // levels up to 5 entries, of which four are drawn.
    if (std::ssize(levels) < levelCount) {
        while (std::ssize(levels) < chest.count)
            levels.push_back(GetUpgradeIdByType(VRandom::Random(GetDefaultBoosters())));
    }

    // Evolutions are granted before anything else.
    VRandom::Shuffle(evolutions);
    UpgradeIds chosen = evolutions;
    if (levelCount < 0) chosen.resize(chest.count);
    const UpgradeIds drawn = VRandom::Randoms(levels, levelCount).value();
    for (const std::string& id : drawn) chosen.insert(chosen.begin() + VRandom::Range(0, int(chosen.size()) + 1), id);

    // Holds what was not granted as well, so that the chest can spin through more than it gives.
    UpgradeIds options = evolutions;
    options.insert(options.end(), levels.begin(), levels.end());
    // Both lists number their repeated ids on their own, each starting from the owned level. The
    // integer division rounds the coins down, so 47 becomes 40.
    return {.count = chest.count,
            .chosens = GetUpgradeItems(chosen, true),
            .options = GetUpgradeItems(options, true),
            .coin = VRandom::Range(chest.coinRange) / COIN_STEP * COIN_STEP};
}

UpgradeIds SkillManager::GetRemainingLevels() const {
    UpgradeIds ids;
    const auto add = [&](const auto& skill) {
        // A weapon at level 2 of 5 adds its id three times, and one at its last level adds none.
        // UpgradeWeapon and UpgradeBooster stop at the last row, which keeps the count from going
        // negative.
        if (!IsExcluded(skill.Type()))
            ids.insert(ids.end(), GetMaxLevel(skill.Type()) - skill.Level(), GetUpgradeIdByType(skill.Type()));
    };
    for (const auto& weapon : weapons) add(*weapon);
    for (const auto& booster : boosters) add(*booster);
    return ids;
}

// A weapon listed here is at its last level, so GetRemainingLevels has no id for it and the two
// lists do not compete for the same weapon.
UpgradeIds SkillManager::GetReadyEvolutions() const {
    UpgradeIds ids;
    for (const auto& weapon : weapons) {
        if (!IsExcluded(weapon->Type()) && IsReadyToEvolve(weapon->Type()))
            ids.push_back(GetUpgradeIdByType(SkillConfig::Get().GetEvoByWeapon(weapon->Type())));
    }
    return ids;
}
