/*
 * Reads the hero's base numbers, items and fallback weapon from config/game and shares one loaded
 * copy through Get. The weapon is resolved through SkillConfig::Get, so reading this config brings
 * in the skill config too, and the reading of skills must not ask for GameConfig in turn.
 */
#include "game/data/run/game_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_reading.h"
#include "game/data/skills/skill_config.h"

namespace {

const ConfigFile<GameConfig> SOURCE("config/game");

void ReadPlayer(Fields& fields, PlayerConfig& player) {
    const DataNode items = RequiredNode(fields, "items");
    for (const DataNode& item : MembersOf(items)) player.items.push_back(ReadStatItem<PlayerParameter>(item));
    // Being a value of the enum is not enough: ReadWeaponType also fails for a weapon that the
    // skill config does not define.
    player.baseWeapon = SkillConfig::Get().ReadWeaponType(RequiredNode(fields, "baseWeapon"));
}

} // namespace

const GameConfig& GameConfig::Get() {
    return SOURCE.Get();
}

GameConfig GameConfig::Read(const DataNode& node) {
    GameConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields("initialGems", config.initialGems);
        ReadPositive(fields, "healthBase", config.healthBase);
        ReadPositive(fields, "attackBase", config.attackBase);
        fields.Required("healthPowerCoefficient", config.healthPowerCoefficient);
        fields.Required("attackPowerCoefficient", config.attackPowerCoefficient);
        fields.Required("minDamage", config.minDamage);
        Fields::ReadRecord(RequiredNode(fields, "player"), [&](Fields& player) { ReadPlayer(player, config.player); });
    });
    return config;
}
