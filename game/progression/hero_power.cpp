/*
 * Adds up attack and health from the game config, the equipment and the evolve tree, then raises
 * each sum by the equipment's percentage. A developer override replaces the finished number, bonus
 * included, and so reaches Power as well, which is built from Attack and Health.
 */
#include "game/progression/hero_power.h"

#include "engine/core/math.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/run/game_config.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"

namespace {

// The fraction is cut, not rounded: 15 with a bonus of 10 percent is 16.5 and gives 16.
int WithBonus(int base, int bonusPercent) {
    return Math::TruncateToInt(float(base) * (1 + float(bonusPercent) / 100));
}

const DeveloperAccess& Harness() {
    return DeveloperAccess::Get();
}

} // namespace

namespace HeroPower {

int Attack() {
    if (Harness().ShouldOverridePlayerPower()) return Harness().GetPlayerAttack();
    const EquipmentManager& equipment = EquipmentManager::Instance();
    return WithBonus(AttackBase() + equipment.GetAttackBase() + EvolveManager::Instance().GetAttackBase(),
                     equipment.GetAttackFactor());
}

int Health() {
    if (Harness().ShouldOverridePlayerPower()) return Harness().GetPlayerHealth();
    const EquipmentManager& equipment = EquipmentManager::Instance();
    return WithBonus(HealthBase() + equipment.GetHealthBase() + EvolveManager::Instance().GetHealthBase(),
                     equipment.GetHealthFactor());
}

int Power() {
    const GameConfig& config = GameConfig::Get();
    return Math::TruncateToInt(config.attackPowerCoefficient * float(Attack()) +
                               config.healthPowerCoefficient * float(Health()));
}

int AttackBase() {
    return GameConfig::Get().attackBase;
}

int HealthBase() {
    return GameConfig::Get().healthBase;
}

} // namespace HeroPower
