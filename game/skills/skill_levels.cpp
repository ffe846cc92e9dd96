/*
 * Looks up the config row of a skill, builds the stats or modifiers that a new weapon or booster
 * starts with, and writes one row of its level table into them at a time. The present level is the
 * index of the next row, so a row has to be written before Upgrade is called. Weapon rows go into
 * the weapon's own stats, while booster rows go into modifiers obtained from StatManager, which
 * weapon stats refer to by stat id and the BOOSTER type.
 */
#include "game/skills/skill_levels.h"

#include "engine/core/format.h"
#include "game/data/stats/stat_manager.h"
#include "game/data/utils/game_utils.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"

namespace {

template <class Skill>
const Skill& Required(const Skill* skill, auto type) {
    // Turns a missing row into an exception that names the skill, so that callers of RowOf can use
    // the reference without a test.
    if (!skill) throw std::out_of_range(Format("{0} has no level table", type));
    return *skill;
}

// The map has the single key PARAM_1, so UpgradeBooster passes over level items for another
// parameter.
Booster::ModifierMap Driving(auto parameter) {
    return {{BoosterParameter::PARAM_1, StatManager::Get(parameter, ModifierType::BOOSTER)}};
}

} // namespace

// Answers without throwing, unlike RowOf, which lets RestoreSavedSkills skip an entry and go on.
bool IsConfigured(WeaponType type) {
    return std::ranges::count(SkillConfig::Get().weapons, type, &SkillConfig::Weapon::weaponType) > 0;
}

bool IsConfigured(BoosterType type) {
    return std::ranges::count(SkillConfig::Get().boosters, type, &SkillConfig::Booster::boosterType) > 0;
}

const SkillConfig::Weapon& RowOf(WeaponType type) {
    return Required(SkillConfig::Get().GetWeapon(type), type);
}

const SkillConfig::Booster& RowOf(BoosterType type) {
    return Required(SkillConfig::Get().GetBooster(type), type);
}

Weapon::StatMap GetWeaponStats() {
    Weapon::StatMap stats;
    // Each parameter gets a stat, even one that no level row mentions, so the lookup with at() in
    // UpgradeWeapon finds it.
    for (const WeaponParameter parameter : EnumValues<WeaponParameter>())
        stats.try_emplace(parameter, StatManager::GetStatId(parameter), std::vector{ModifierType::BOOSTER}, false);

    Stat& damage = stats.at(WeaponParameter::DAMAGE);
    damage.AddModifier(ModifierType::POWER, false);
    // The attack is read once, when the stats are built. The factor is stored as a number and does
    // not follow a later change of the attack.
    const float attack = float(GameManager::Instance().GetPlayerAttack());
    damage.GetModifier(ModifierType::POWER)->Set(ParameterType::FACTOR, GameUtils::GetStatFactor(attack));
    return stats;
}

Booster::ModifierMap GetBoosterModifiers(BoosterType type) {
    switch (type) {
    case BoosterType::PLAYER_MAX_HEALTH: return Driving(PlayerParameter::MAX_HEALTH);
    case BoosterType::PLAYER_SPEED: return Driving(PlayerParameter::SPEED);
    case BoosterType::PLAYER_MAGNET: return Driving(PlayerParameter::MAGNET);
    case BoosterType::PLAYER_AUTO_HEALTH: return Driving(PlayerParameter::AUTO_HEALTH);
    case BoosterType::PLAYER_DAMAGE_RECEIVED: return Driving(PlayerParameter::DAMAGE_RECEIVED);
    case BoosterType::WEAPON_COOLDOWN: return Driving(WeaponParameter::COOLDOWN);
    case BoosterType::WEAPON_DURATION: return Driving(WeaponParameter::DURATION);
    case BoosterType::WEAPON_RANGE: return Driving(WeaponParameter::RANGE);
    case BoosterType::WEAPON_DAMAGE: return Driving(WeaponParameter::DAMAGE);
    case BoosterType::WEAPON_SPEED: return Driving(WeaponParameter::SPEED);
    case BoosterType::GAME_COIN: return Driving(GameParameter::COIN);
    case BoosterType::GAME_XP: return Driving(GameParameter::XP_RECEIVED);
    // Fillers have no modifier to drive, because UpgradeBooster hands out their effect directly.
    case BoosterType::HEALTH:
    case BoosterType::COIN: return {};
    }
    throw std::out_of_range(Format("{0} is no booster", type));
}

void UpgradeWeapon(Weapon& weapon) {
    // With five rows, a weapon at level 4 takes row 4, the last, and one at level 5 returns here
    // instead of reading past the end.
    if (weapon.Level() >= GetMaxLevel(weapon.Type())) return;
    for (const auto& item : RowOf(weapon.Type()).levels[weapon.Level()].items)
        weapon.Stats().at(item.parameter).GetModifier(ModifierType::MAIN)->Set(item.type, item.value);
    weapon.Upgrade();
}

void UpgradeBooster(Booster& booster) {
    if (booster.Level() >= GetMaxLevel(booster.Type())) return;
    const auto& items = RowOf(booster.Type()).levels[booster.Level()].items;
    // Both fillers return before Upgrade, so they stay at level 0 and use row 0 each time. That
    // row must have at least one item, since front() is not defined for an empty list.
    if (booster.Type() == BoosterType::COIN) return GameManager::Instance().AddCoin(int(items.front().value));
    if (booster.Type() == BoosterType::HEALTH)
        return PlayerController::Instance().IncreaseHealth(items.front().value, 0, false);

    for (const auto& item : items) {
        if (booster.Modifiers().contains(item.parameter))
            booster.Modifiers().at(item.parameter)->Set(item.type, item.value);
    }
    booster.Upgrade();
}
