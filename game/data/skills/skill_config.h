// The weapons and boosters of a run with their levels and evolutions, and the odds of the level-up choice and the
// chest.
#pragma once

#include "framework/core/utils/v_random.h"
#include "game/data/config/count_value.h"
#include "game/data/equipment/equipment_types.h"
#include "game/data/skills/skill_icons.h"
#include "game/data/skills/skill_types.h"
#include "game/data/stats/stat_types.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct SkillConfig {
    using SkillIcons = ::SkillIcons;

    struct Chest {
        int count = 0;         // upgrades granted
        float probability = 0; // a weight
        VRandom::Domain<int> coinRange;
    };

    // What weapons and boosters have in common.
    template <class Parameter>
    struct Skill {
        struct Level {
            std::string description;
            std::vector<StatSerializableItem<Parameter>> items; // set when the level is reached
        };

        std::string name; // the stem of its keys in the Skills text table
        std::string description;
        SkillIcons icons;
        std::vector<Level> levels; // level 1 first
    };

    struct Weapon : Skill<WeaponParameter> {
        WeaponType weaponType = WeaponType::KNIFE;
        bool isMainWeapon = false; // comes with a piece of equipment, and is never offered as a new weapon
        EquipmentType mainWeaponEquipmentType = EquipmentType::UNKNOWN;
    };

    struct Booster : Skill<BoosterParameter> {
        BoosterType boosterType = BoosterType::PLAYER_MAX_HEALTH;
    };

    struct Evo {
        WeaponType evoWeapon = WeaponType::EVO_KNIFE;
        WeaponType weapon = WeaponType::KNIFE;
        BoosterType booster = BoosterType::PLAYER_MAX_HEALTH; // must be owned
    };

    // The options of one level-up of the tutorial.
    struct Upgrade {
        struct Item {
            SkillType skillType = SkillType::WEAPON;
            WeaponType weaponType = WeaponType::KNIFE;
            BoosterType boosterType = BoosterType::PLAYER_MAX_HEALTH;
        };

        std::vector<Item> items;
    };

    int skillCount = 0;   // the most weapons, and the most boosters, that the hero can hold
    int upgradeCount = 0; // options at a level-up
    std::vector<Chest> chests;
    std::vector<Weapon> weapons;
    std::vector<Booster> boosters;
    CountValues weaponRatios; // by run level: the percentage of a draw's weight that goes to weapons
    std::vector<Evo> evos;
    std::vector<Upgrade> tutorialUpgrades; // for run levels 1, 2 ...

    // The contents of config/skills, loaded and checked on first use.
    static const SkillConfig& Get();
    static SkillConfig Read(const DataNode& node);
    // For a config that names a skill: these fail unless it has a row.
    WeaponType ReadWeaponType(const DataNode& node) const;
    BoosterType ReadBoosterType(const DataNode& node) const;

    // Both give null after an error.
    const Weapon* GetWeapon(WeaponType weaponType) const;
    const Booster* GetBooster(BoosterType boosterType) const;

    bool HasMainWeapon(EquipmentType equipmentType) const { return mainWeaponsDictionary.contains(equipmentType); }
    // The weapon that a piece of equipment brings; the knife, after an error, when it brings none.
    WeaponType GetMainWeapon(EquipmentType equipmentType) const;
    float GetWeaponRatio(int level) const;
    std::vector<float> GetChestProbabilities() const;

    bool IsEvo(WeaponType evoWeaponType) const { return evosDictionaryByEvo.contains(evoWeaponType); }
    bool HasEvo(WeaponType weaponType) const { return evosDictionaryByWeapon.contains(weaponType); }
    bool CanEvo(BoosterType boosterType) const { return evosDictionaryByBooster.contains(boosterType); }

    // These four throw unless the matching test above holds.
    WeaponType GetWeaponByEvo(WeaponType evoWeaponType) const { return evosDictionaryByEvo.at(evoWeaponType).weapon; }
    WeaponType GetEvoByWeapon(WeaponType weaponType) const { return evosDictionaryByWeapon.at(weaponType).evoWeapon; }
    BoosterType GetBoosterRequiredForEvo(WeaponType weaponType) const {
        return evosDictionaryByWeapon.at(weaponType).booster;
    }
    // The weapons that this booster helps to evolve, in table order.
    std::vector<WeaponType> GetWeaponCanEvo(BoosterType boosterType) const;

private:
    void ReadBoosters(const DataNode& table);
    void ReadWeapons(const DataNode& table);
    void ReadEvo(WeaponType weapon, const DataNode& node);
    Upgrade ReadTutorialUpgrade(const DataNode& row) const;

    std::map<WeaponType, size_t> weaponsDictionary;   // indices into `weapons`
    std::map<BoosterType, size_t> boostersDictionary; // indices into `boosters`
    std::map<WeaponType, Evo> evosDictionaryByEvo;
    std::map<WeaponType, Evo> evosDictionaryByWeapon;
    std::map<BoosterType, std::vector<Evo>> evosDictionaryByBooster;
    std::map<EquipmentType, WeaponType> mainWeaponsDictionary;
};
