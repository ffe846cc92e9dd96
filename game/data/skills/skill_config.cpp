/*
 * Loads the weapons, boosters, evolutions, chests and tutorial choices, and answers lookups among
 * them. Weapons and boosters lie in vectors in the order of the data, with dictionaries from type
 * to index beside them. Reading goes by dependency: boosters, then weapons, then the evolutions
 * that join the two, and last the tutorial rows that name either. The Read methods for single
 * types work on the config being built, so a name is valid only once its entry has been
 * registered.
 */
#include "game/data/skills/skill_config.h"

#include "engine/assets/catalog.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"
#include "game/data/utils/game_utils.h"

namespace {

const ConfigFile<SkillConfig> SOURCE("config/skills");

// One name for all three pictures, or a record of them.
SkillIcons ReadIcons(const DataNode& node) {
    if (node.kind == DataNode::Kind::VALUE) {
        const std::string icon = ReadIcon(node);
        return {icon, icon, icon};
    }
    SkillIcons icons;
    Fields::ReadRecord(node, [&](Fields& fields) {
        icons.blackOutline = ReadIcon(RequiredNode(fields, "blackOutline"));
        icons.coloredOutline = ReadIcon(RequiredNode(fields, "coloredOutline"));
        icons.skillBar = ReadIcon(RequiredNode(fields, "skillBar"));
    });
    return icons;
}

template <class Parameter>
typename SkillConfig::Skill<Parameter>::Level ReadLevel(const DataNode& row) {
    typename SkillConfig::Skill<Parameter>::Level level;
    for (const DataNode& member : MembersOf(row)) {
        // Any other key is read as a parameter of the skill, so a new plain field needs its own
        // case here.
        if (member.key == "description")
            ReadValue(member, level.description);
        else
            level.items.push_back(ReadStatItem<Parameter>(member));
    }
    return level;
}

// `kind` is the first part of the skill's text keys.
template <class Parameter>
void ReadSkill(Fields& fields, SkillConfig::Skill<Parameter>& skill, std::string_view kind) {
    fields.Required("name", skill.name);
    fields("description", skill.description);
    skill.icons = ReadIcons(RequiredNode(fields, "icons"));

    // The text keys come from the skill's name, not from its enum value, so renaming a skill means
    // renaming its texts. Each skill needs a title and one text per level.
    const std::string texts = Format("Skills/{0}.{1}", kind, GameUtils::NameToLocalizationKey(skill.name));
    Catalog::Require("text", texts + ".title", fields.Place());
    const DataNode levels = RequiredNode(fields, "levels");
    for (const DataNode& row : ItemsOf(levels)) {
        skill.levels.push_back(ReadLevel<Parameter>(row));
        // The size is taken after the push, so the first level asks for ".l1".
        Catalog::Require("text", Format("{0}.l{1}", texts, skill.levels.size()), row.place);
    }
    // ReadBoosters takes the front of this list without a test of its own.
    if (skill.levels.empty()) levels.Fail("a skill needs at least one level");
}

// A main weapon belongs to the piece of equipment of the same name.
EquipmentType EquipmentOfMainWeapon(const DataNode& entry) {
    const auto piece = ParseEnum<EquipmentType>(entry.key);
    if (!piece) entry.Fail("WeaponType and EquipmentType are not equal for main weapon: " + entry.key);
    return *piece;
}

SkillConfig::Chest ReadChest(const DataNode& node) {
    SkillConfig::Chest chest;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "count", chest.count);
        chest.probability = ReadWeight(RequiredNode(fields, "probability"));
        const auto [min, max] = ReadAs<std::array<int, 2>>(RequiredNode(fields, "coinRange"));
        // Equal ends are allowed and give a fixed number of coins.
        fields.Check(min <= max, "\"coinRange\" must not fall");
        chest.coinRange = {min, max};
    });
    return chest;
}

} // namespace

const SkillConfig& SkillConfig::Get() {
    return SOURCE.Get();
}

// The counts must be read before the tutorial rows, which are compared with upgradeCount. The
// helpers are called on `config` itself, because Get cannot serve a config that is still being
// read.
SkillConfig SkillConfig::Read(const DataNode& node) {
    SkillConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        ReadPositive(fields, "skillCount", config.skillCount);
        ReadPositive(fields, "upgradeCount", config.upgradeCount);
        config.weaponRatios = ReadLevelTable(RequiredNode(fields, "weaponRatios"));

        const DataNode chests = RequiredNode(fields, "chests");
        for (const DataNode& chest : ItemsOf(chests)) config.chests.push_back(ReadChest(chest));
        RequireDrawable(config.GetChestProbabilities(), chests);

        config.ReadBoosters(RequiredNode(fields, "boosters"));
        config.ReadWeapons(RequiredNode(fields, "weapons"));

        const DataNode tutorial = OptionalNode(fields, "tutorialUpgrades");
        for (const DataNode& row : ItemsOf(tutorial))
            config.tutorialUpgrades.push_back(config.ReadTutorialUpgrade(row));
    });
    return config;
}

void SkillConfig::ReadBoosters(const DataNode& table) {
    for (const DataNode& entry : MembersOf(table)) {
        Booster& booster = boosters.emplace_back();
        booster.boosterType = ReadKey<BoosterType>(entry);
        Fields::ReadRecord(entry, [&](Fields& fields) { ReadSkill(fields, booster, "boosters"); });
        // An index stays right when the vector grows or the config is copied or moved; a pointer
        // to the booster would not.
        boostersDictionary[booster.boosterType] = boosters.size() - 1;
    }
    // The presence test comes first, so GetBooster cannot return null here. Only the first level
    // has to have a value.
    for (const BoosterType fallback : {BoosterType::HEALTH, BoosterType::COIN}) {
        if (!boostersDictionary.contains(fallback) || GetBooster(fallback)->levels.front().items.empty())
            table.Fail(Format("the default booster {0} must exist and have a value", fallback));
    }
}

void SkillConfig::ReadWeapons(const DataNode& table) {
    std::vector<std::pair<WeaponType, DataNode>> evolutions; // they may name weapons that are still to come
    for (const DataNode& entry : MembersOf(table)) {
        Weapon& weapon = weapons.emplace_back();
        weapon.weaponType = ReadKey<WeaponType>(entry);
        // Entered before the skill is read, but the evolutions are resolved only after the loop,
        // when all weapons are known whatever their order in the data.
        weaponsDictionary[weapon.weaponType] = weapons.size() - 1;
        Fields::ReadRecord(entry, [&](Fields& fields) {
            ReadSkill(fields, weapon, "weapons");
            fields("isMainWeapon", weapon.isMainWeapon);
            if (DataNode evo; fields("evo", evo)) evolutions.emplace_back(weapon.weaponType, evo);
        });
        // Other weapons belong to no equipment, so their names need no counterpart in
        // EquipmentType.
        if (!weapon.isMainWeapon) continue;
        weapon.mainWeaponEquipmentType = EquipmentOfMainWeapon(entry);
        mainWeaponsDictionary[weapon.mainWeaponEquipmentType] = weapon.weaponType;
    }
    for (const auto& [weapon, evo] : evolutions) ReadEvo(weapon, evo);
}

void SkillConfig::ReadEvo(WeaponType weapon, const DataNode& node) {
    Evo evo{.weapon = weapon};
    Fields::ReadRecord(node, [&](Fields& fields) {
        evo.evoWeapon = ReadWeaponType(RequiredNode(fields, "into"));
        evo.booster = ReadBoosterType(RequiredNode(fields, "with"));
    });
    // Two weapons may not evolve into the same one, since evosDictionaryByEvo holds a single evo
    // for each result.
    if (IsEvo(evo.evoWeapon)) node.Fail(Format("Multiple evos with same weapon type: {0}", evo.evoWeapon));
    // The evo is stored as four separate copies, in the list and under each of its three parts, so
    // a later change to one would not reach the others. A booster may serve several weapons, hence
    // a list there.
    evos.push_back(evo);
    evosDictionaryByEvo[evo.evoWeapon] = evo;
    evosDictionaryByWeapon[weapon] = evo;
    evosDictionaryByBooster[evo.booster].push_back(evo);
}

SkillConfig::Upgrade SkillConfig::ReadTutorialUpgrade(const DataNode& row) const {
    Upgrade upgrade;
    for (const DataNode& name : ItemsOf(row)) {
        // Boosters are tried first, so a name found in both enums would mean the booster. The
        // parse only picks the branch; the Read call then checks that the config defines the
        // entry.
        if (ParseEnum<BoosterType>(name.text))
            upgrade.items.push_back({.skillType = SkillType::BOOSTER, .boosterType = ReadBoosterType(name)});
        else
            upgrade.items.push_back({.skillType = SkillType::WEAPON, .weaponType = ReadWeaponType(name)});
    }
    // A row is one complete choice, so with an upgradeCount of 3 both two and four names fail.
    if (std::ssize(upgrade.items) != upgradeCount) row.Fail("TutorialUpgrade count is not equal to UpgradeCount.");
    return upgrade;
}

// Fails for a weapon that the enum knows but the table lacks. During loading this works only after
// ReadWeapons has entered the weapons.
WeaponType SkillConfig::ReadWeaponType(const DataNode& node) const {
    const auto type = ReadAs<WeaponType>(node);
    if (!weaponsDictionary.contains(type)) node.Fail(Format("no weapon {0}", type));
    return type;
}

BoosterType SkillConfig::ReadBoosterType(const DataNode& node) const {
    const auto type = ReadAs<BoosterType>(node);
    if (!boostersDictionary.contains(type)) node.Fail(Format("no booster {0}", type));
    return type;
}

// Gives null after an error when the weapon is not defined. The pointer leads into `weapons` and
// would dangle if that vector grew, so it is meant for a finished config.
const SkillConfig::Weapon* SkillConfig::GetWeapon(WeaponType weaponType) const {
    const size_t* index = FindOrLog(weaponsDictionary, weaponType, "Weapon config not found for {0}");
    return index ? &weapons[*index] : nullptr;
}

const SkillConfig::Booster* SkillConfig::GetBooster(BoosterType boosterType) const {
    const size_t* index = FindOrLog(boostersDictionary, boosterType, "Booster config not found for {0}");
    return index ? &boosters[*index] : nullptr;
}

// Equipment without a main weapon logs an error and falls back to the knife, so the caller gets a
// usable type either way.
WeaponType SkillConfig::GetMainWeapon(EquipmentType equipmentType) const {
    const WeaponType* weapon = FindOrLog(mainWeaponsDictionary, equipmentType, "Main weapon not recognized for {0}");
    return weapon ? *weapon : WeaponType::KNIFE;
}

// Only ReadEvo makes entries here, so a booster that no evolution names makes `at` throw. Ask only
// for boosters known to take part in one.
std::vector<WeaponType> SkillConfig::GetWeaponCanEvo(BoosterType boosterType) const {
    std::vector<WeaponType> types;
    for (const Evo& evo : evosDictionaryByBooster.at(boosterType)) types.push_back(evo.weapon);
    return types;
}

// Levels count from 1, so level 0 trips the assertion.
float SkillConfig::GetWeaponRatio(int level) const {
    VDebug::Assert(level > 0, Format("Equipment data not available for level {0}.", level));
    return static_cast<float>(CountValueStatic::GetArrayValue(weaponRatios, level));
}

// One weight per chest in the order of `chests`, so an index into the result also picks the chest.
// Read checks this same list.
std::vector<float> SkillConfig::GetChestProbabilities() const {
    std::vector<float> weights;
    for (const Chest& chest : chests) weights.push_back(chest.probability);
    return weights;
}
