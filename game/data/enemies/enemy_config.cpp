/*
 * Reads the table of enemy kinds and answers lookups by type. Rows go one by one into the config
 * that is still being filled, which is what lets a row copy one above it. Each row is checked and
 * gets its derived flags before it is stored, so the map holds finished entries.
 */
#include "game/data/enemies/enemy_config.h"

#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"
#include "game/data/run/xp_config.h"
#include "game/data/utils/v_game.h"

namespace {

const ConfigFile<EnemyConfig> SOURCE("config/enemies");

// A kind starts as a copy of the one that it is "like", which must stand above it.
EnemyConfig::Enemy ReadEnemy(const DataNode& entry, const EnemyConfig& earlier) {
    EnemyConfig::Enemy enemy;
    Fields::ReadRecord(entry, [&](Fields& fields) {
        // This replaces the whole enemy, so it must come before the other fields, which then
        // override single values of the copy. `at` finds its entry because ReadEnemyType has
        // already failed for a kind that has no row yet.
        if (DataNode like; fields("like", like)) enemy = earlier.enemiesDictionary.at(earlier.ReadEnemyType(like));
        enemy.type = ReadKey<EnemyType>(entry);
        enemy.name = VGame::ToTitleCase(entry.key);
        fields("name", enemy.name);
        fields("health", enemy.health);
        fields("damage", enemy.damage);
        fields("speed", enemy.speed);
        fields("knockBackForce", enemy.knockBackForce);
        fields("knockBackForceFactor", enemy.knockBackForceFactor);
        fields("hasPoison", enemy.hasPoison);
        fields("moveTowardPlayer", enemy.moveTowardPlayer);
        fields("xpStrategy", enemy.xpStrategy);
        // Tests the final value, which may come from the row, from the copied kind or from the
        // default of 3.
        fields.Check(enemy.health > 0, "\"health\" must be positive");
    });
    XpConfig::Get().RequireStrategy(enemy.xpStrategy, entry);
    // Needed after a copy as well: the flags that came with it belong to the other type, and
    // moveTowardPlayer may have changed since.
    enemy.Init();
    return enemy;
}

} // namespace

const EnemyConfig& EnemyConfig::Get() {
    return SOURCE.Get();
}

EnemyConfig EnemyConfig::Read(const DataNode& node) {
    EnemyConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "enemyAttackInterval", config.enemyAttackInterval);
        fields.Required("poisonAttack", config.poisonAttack);
        const DataNode table = RequiredNode(fields, "enemies");
        for (const DataNode& entry : MembersOf(table)) {
            const Enemy enemy = ReadEnemy(entry, config);
            config.enemiesDictionary[enemy.type] = enemy;
        }
    });
    return config;
}

EnemyType EnemyConfig::ReadEnemyType(const DataNode& node) const {
    const auto type = ReadAs<EnemyType>(node);
    if (!enemiesDictionary.contains(type)) node.Fail(Format("no enemy {0}", type));
    return type;
}

void EnemyConfig::Enemy::Init() {
    isBoss = IsBoss(type);
    isMiniBoss = IsMiniBoss(type);
    // A boss is never brought back, a mini-boss is in any case, and another enemy only if it
    // chases the hero.
    stayInScene = !isBoss && (isMiniBoss || moveTowardPlayer);
}

const EnemyConfig::Enemy* EnemyConfig::GetEnemy(EnemyType type) const {
    return FindOrLog(enemiesDictionary, type, "Enemy config not found for {0}");
}

void EnemyConfig::PrintEnemyData() const {
    std::string text = "Name, Health, Damage, Speed\n";
    for (const auto& [type, enemy] : enemiesDictionary)
        text += Format("{0}, {1}, {2}, {3}\n", enemy.name, enemy.health, enemy.damage, enemy.speed);
    VDebug::EditorLog(text);
}
