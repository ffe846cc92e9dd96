#include "game/run/level/level_pool.h"

#include "engine/core/strings.h"
#include "framework/core/logging/v_debug.h"
#include "game/run/pickups/collectible.h"

#include <map>

REGISTER_COMPONENT(LevelPool);

namespace {

template <class Key>
using IdTable = std::map<Key, std::string>;

// An id for every value: its name in kebab case, between a prefix and a suffix, unless `stems` has another.
template <NamedEnum Key>
IdTable<Key> IdsByName(const std::string& prefix, const std::string& suffix, IdTable<Key> stems = {}) {
    for (const Key key : EnumValues<Key>())
        stems.try_emplace(key, Strings::Replace(Strings::ToLower(EnumName(key)), "_", "-"));
    for (auto& [key, id] : stems) id = prefix + id + suffix;
    return stems;
}

const auto ENEMY_IDS = IdsByName<EnemyType>("", "");
const auto PLANET_IDS = IdsByName<Planet>("planet-", "");
const auto WEAPON_IDS =
    IdsByName<WeaponType>("", "", {{WeaponType::VOID_GUN, "s-grade"}, {WeaponType::EVO_VOID_GUN, "evo-s-grade"}});
const auto PLAYER_PROJECTILE_IDS = IdsByName<WeaponType>("", "-projectile",
                                                         {
                                                             {WeaponType::SOLAR_GRENADE, "solar"},
                                                             {WeaponType::EVO_SOLAR_GRENADE, "evo-solar"},
                                                             {WeaponType::VOID_GUN, "s-grade"},
                                                             {WeaponType::EVO_VOID_GUN, "evo-s-grade"},
                                                         });
const IdTable<WeaponType> LASER_IDS = {
    {WeaponType::ORBITAL_STRIKE, "orbital-strike-laser"},
    {WeaponType::EVO_ORBITAL_STRIKE, "evo-orbital-strike-laser"},
};
const IdTable<EnemyType> ENEMY_PROJECTILE_IDS = {
    {EnemyType::ENEMY_WORM_1, "enemy-projectile-worm-1"},
    {EnemyType::ENEMY_WORM_STRAIGHT_1, "enemy-projectile-worm-straight-1"},
    {EnemyType::BOSS_SHOOTER_PLANT_1, "projectile-boss-shooter-plant"},
    {EnemyType::BOSS_SHOOTER_PLANT_2, "projectile-boss-shooter-plant-2"},
    {EnemyType::BOSS_SHOOTER_PLANT_GOLD, "projectile-boss-shooter-plant-gold"},
    {EnemyType::BOSS_TURTLE_BALL_1, "projectile-boss-turtle-ball"},
    {EnemyType::BOSS_TURTLE_BALL_2, "projectile-boss-turtle-ball-2"},
    {EnemyType::BOSS_TURTLE_BALL_GOLD, "projectile-boss-turtle-ball-gold"},
    {EnemyType::BOSS_QUEEN_1, "projectile-boss-queen"},
    {EnemyType::BOSS_QUEEN_2, "projectile-boss-queen-2"},
    {EnemyType::BOSS_QUEEN_GOLD, "projectile-boss-queen-gold"},
    {EnemyType::BOSS_DRAGON_FLY_1, "projectile-boss-dragon-fly"},
    {EnemyType::BOSS_DRAGON_FLY_2, "projectile-boss-dragon-fly-2"},
    {EnemyType::BOSS_SEAL_1, "projectile-boss-seal"},
    {EnemyType::BOSS_SEAL_2, "projectile-boss-seal-2"},
    {EnemyType::BOSS_ARMADILLO_1, "armadillo-projectile"},
    {EnemyType::BOSS_ARMADILLO_2, "armadillo-projectile-2"},
    {EnemyType::BOSS_FIRE_ROCK_1, "projectile-boss-fire-rock-throw-1"},
    {EnemyType::BOSS_FIRE_ROCK_2, "projectile-boss-fire-rock-throw-2"},
};
const IdTable<EnemyType> POISON_TRAIL_IDS = {
    {EnemyType::BOSS_SEAL_1, "poison-trail-purple"},
    {EnemyType::BOSS_SEAL_2, "poison-trail-green"},
};
const IdTable<EnemyType> FIRE_ROCK_SHARD_IDS = {
    {EnemyType::BOSS_FIRE_ROCK_1, "projectile-boss-fire-rock-explode-1"},
    {EnemyType::BOSS_FIRE_ROCK_2, "projectile-boss-fire-rock-explode-2"},
};

template <class Key>
const std::string& IdOf(Key key, const IdTable<Key>& ids, std::string_view parameter) {
    const auto found = ids.find(key);
    if (found == ids.end()) throw std::out_of_range(Format("{0} is out of range: {1}", parameter, key));
    return found->second;
}

const std::string& EnemyId(EnemyType enemyType) {
    if (!ENEMY_IDS.contains(enemyType)) VDebug::LogError(Format("Enemy type \"{0}\" not found.", enemyType));
    return IdOf(enemyType, ENEMY_IDS, "enemyType");
}

} // namespace

SceneObject& LevelPool::GetXp(SceneObject* parent) {
    SceneObject& gem = Take("xp", parent);
    gem.Get<Collectible>().SetEnabled(false);
    return gem;
}

SceneObject& LevelPool::GetCoin(int coinType, SceneObject* parent) {
    return Take(coinType == 3 ? "coin-group-3" : coinType == 2 ? "coin-group-2" : "coin-group-1", parent);
}

SceneObject& LevelPool::GetEnemy(EnemyType enemyType, SceneObject* parent) {
    return Take(EnemyId(enemyType), parent);
}

const Template* LevelPool::GetEnemyTemplate(EnemyType enemyType) const {
    return GetTemplate(EnemyId(enemyType));
}

SceneObject& LevelPool::GetEnemyProjectile(EnemyType enemyType, SceneObject* parent) {
    return Take(IdOf(enemyType, ENEMY_PROJECTILE_IDS, "enemyType"), parent);
}

SceneObject& LevelPool::GetPoisonTrail(EnemyType enemyType, SceneObject* parent) {
    return Take(IdOf(enemyType, POISON_TRAIL_IDS, "enemyType"), parent);
}

SceneObject& LevelPool::GetFireRockBossExplodeProjectile(EnemyType enemyType, SceneObject* parent) {
    return Take(IdOf(enemyType, FIRE_ROCK_SHARD_IDS, "enemyType"), parent);
}

SceneObject& LevelPool::GetWeapon(WeaponType weaponType, SceneObject* parent) {
    return Take(IdOf(weaponType, WEAPON_IDS, "weaponType"), parent);
}

SceneObject& LevelPool::GetPlayerProjectile(WeaponType weaponType, SceneObject* parent) {
    return Take(IdOf(weaponType, PLAYER_PROJECTILE_IDS, "weaponType"), parent);
}

SceneObject& LevelPool::GetOrbitalStrikeLaser(WeaponType weaponType, SceneObject* parent) {
    return Take(IdOf(weaponType, LASER_IDS, "weaponType"), parent);
}

SceneObject& LevelPool::GetPlanet(Planet planet, SceneObject* parent) {
    return Take(IdOf(planet, PLANET_IDS, "planet"), parent);
}

SceneObject& LevelPool::TakeEntry(int index, SceneObject* parent) {
    const PooledTemplate* entry = GetPooledTemplate(index);
    if (!entry || !entry->source) throw std::out_of_range(Format("The level pool has no entry {0}", index));
    return *GetObject(*entry->source, parent);
}
