// The stats behind weapons and boosters, and how the rows of their level tables are written into them.
#pragma once

#include "game/data/skills/skill_config.h"
#include "game/skills/booster.h"
#include "game/skills/weapon.h"

// Whether the config has such a skill; a number from a file may name none.
bool IsConfigured(WeaponType type);
bool IsConfigured(BoosterType type);
// Both throw for a skill that is not configured.
const SkillConfig::Weapon& RowOf(WeaponType type);
const SkillConfig::Booster& RowOf(BoosterType type);

int GetMaxLevel(NamedEnum auto type) {
    return int(RowOf(type).levels.size());
}

// A fresh set of stats that follows the run's boosters, with the damage multiplied by the hero's attack.
Weapon::StatMap GetWeaponStats();
// The shared layer that the booster drives; none for a filler.
Booster::ModifierMap GetBoosterModifiers(BoosterType type);

// Both apply the next row, if there is one. A filler takes effect at once and stays at level 0.
void UpgradeWeapon(Weapon& weapon);
void UpgradeBooster(Booster& booster);
