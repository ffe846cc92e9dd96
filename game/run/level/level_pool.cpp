/*
 * Turns the enum values of enemies, weapons and planets into pool ids and takes the objects that
 * stand under them. The id tables are built from the enumerators' names when the program
 * initialises its statics, and are only read after that. An accessor either takes the object by
 * its id, or goes through the template of an enemy or weapon kind to a second template named
 * there, and takes an object of that one. A lookup that ends in nothing throws std::out_of_range
 * with the name of the parameter and its value.
 */
#include "game/run/level/level_pool.h"

#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "framework/core/logging/v_debug.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/pickups/collectible.h"
#include "game/skills/weapons/weapon_controller.h"

#include <map>

REGISTER_COMPONENT(LevelPool);

namespace {

template <class Key>
using IdTable = std::map<Key, std::string>;

// An id for every value: its name in kebab case, between a prefix and a suffix, unless `stems` has another.
template <NamedEnum Key>
IdTable<Key> IdsByName(const std::string& prefix, const std::string& suffix, IdTable<Key> stems = {}) {
    // try_emplace leaves a key that is already there alone, so the stems passed in win over the
    // enumerator's name: VOID_GUN stays "s-grade" and does not become "void-gun".
    for (const Key key : EnumValues<Key>())
        stems.try_emplace(key, Strings::Replace(Strings::ToLower(EnumName(key)), "_", "-"));
    // The exceptions are wrapped too, so they are written without prefix and suffix: "solar" ends
    // as "solar-projectile".
    for (auto& [key, id] : stems) id = prefix + id + suffix;
    return stems;
}

const auto ENEMY_IDS = IdsByName<EnemyType>("", "");
const auto PLANET_IDS = IdsByName<Planet>("planet-", "");
const auto WEAPON_IDS =
    IdsByName<WeaponType>("", "", {{WeaponType::VOID_GUN, "s-grade"}, {WeaponType::EVO_VOID_GUN, "evo-s-grade"}});
// The stem "solar" applies to projectiles alone; the weapon itself keeps "solar-grenade" in
// WEAPON_IDS. It also keeps this id apart from "solar-grenade-projectile", which
// GetSolarGrenadeProjectile takes.
const auto PLAYER_PROJECTILE_IDS = IdsByName<WeaponType>("", "-projectile",
                                                         {
                                                             {WeaponType::SOLAR_GRENADE, "solar"},
                                                             {WeaponType::EVO_SOLAR_GRENADE, "evo-solar"},
                                                             {WeaponType::VOID_GUN, "s-grade"},
                                                             {WeaponType::EVO_VOID_GUN, "evo-s-grade"},
                                                         });
// Returns a reference into `ids`, so the table has to outlive the result; the tables above last as
// long as the program.
template <class Key>
const std::string& IdOf(Key key, const IdTable<Key>& ids, std::string_view parameter) {
    const auto found = ids.find(key);
    if (found == ids.end()) throw std::out_of_range(Format("{0} is out of range: {1}", parameter, key));
    return found->second;
}

// A type without an id is logged and then still throws, in IdOf.
const std::string& EnemyId(EnemyType enemyType) {
    if (!ENEMY_IDS.contains(enemyType)) VDebug::LogError(Format("Enemy type \"{0}\" not found.", enemyType));
    return IdOf(enemyType, ENEMY_IDS, "enemyType");
}

// A template that a kind's own template names, as `part` of the kind's prototype reads it.
template <class Kind, class Key>
const Template& NamedBy(const Template* kind, const Template* (Kind::*part)() const, Key key,
                        std::string_view parameter) {
    // The part is read from the component on the kind's prototype, so no enemy or weapon has to be
    // taken from the pool to learn what it fires. A null kind and a kind that names no such part
    // both end in the throw below.
    const Template* named = kind ? (kind->Prototype().template Get<Kind>().*part)() : nullptr;
    if (!named) throw std::out_of_range(Format("{0} is out of range: {1}", parameter, key));
    return *named;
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
    return *GetObject(NamedBy(GetEnemyTemplate(enemyType), &EnemyController::GetShot, enemyType, "enemyType"), parent);
}

SceneObject& LevelPool::GetPoisonTrail(EnemyType enemyType, SceneObject* parent) {
    const Template* kind = GetEnemyTemplate(enemyType);
    return *GetObject(NamedBy(kind, &EnemyController::GetPoisonTrail, enemyType, "enemyType"), parent);
}

SceneObject& LevelPool::GetFireRockBossExplodeProjectile(EnemyType enemyType, SceneObject* parent) {
    const Template* kind = GetEnemyTemplate(enemyType);
    return *GetObject(NamedBy(kind, &EnemyController::GetBurstShot, enemyType, "enemyType"), parent);
}

SceneObject& LevelPool::GetWeapon(WeaponType weaponType, SceneObject* parent) {
    return Take(IdOf(weaponType, WEAPON_IDS, "weaponType"), parent);
}

SceneObject& LevelPool::GetPlayerProjectile(WeaponType weaponType, SceneObject* parent) {
    return Take(IdOf(weaponType, PLAYER_PROJECTILE_IDS, "weaponType"), parent);
}

// The kind is looked up by its weapon id, not its projectile id, because the laser is named on the
// WeaponController of the weapon's own template.
SceneObject& LevelPool::GetOrbitalStrikeLaser(WeaponType weaponType, SceneObject* parent) {
    const Template* kind = GetTemplate(IdOf(weaponType, WEAPON_IDS, "weaponType"));
    return *GetObject(NamedBy(kind, &WeaponController::GetLaser, weaponType, "weaponType"), parent);
}

SceneObject& LevelPool::GetPlanet(Planet planet, SceneObject* parent) {
    return Take(IdOf(planet, PLANET_IDS, "planet"), parent);
}

// The index is a position in the pool's list of entries. GetGem and GetKey rely on positions 0 and
// 1, so moving those entries changes what the two return.
SceneObject& LevelPool::TakeEntry(int index, SceneObject* parent) {
    const PooledTemplate* entry = GetPooledTemplate(index);
    if (!entry || !entry->source) throw std::out_of_range(Format("The level pool has no entry {0}", index));
    return *GetObject(*entry->source, parent);
}
