// Equipment: the sets and their pieces, what a piece gives at each level, what upgrades cost, and how pieces merge.
#pragma once

#include "game/data/config/count_value.h"
#include "game/data/equipment/equipment_types.h"

#include <map>
#include <string>
#include <tuple>
#include <vector>

struct DataNode;

struct EquipmentConfig {
    struct Equipment {
        std::string name;
        std::string description;
        std::string icon;
        EquipmentType type = EquipmentType::UNKNOWN;
        EquipmentCategory category = EquipmentCategory::UNKNOWN;
    };

    struct Set {
        std::string name;
        bool special = false;
        EquipmentSet type = EquipmentSet::UNKNOWN;
        std::vector<Equipment> equipments;
    };

    struct UpgradeValue {
        int start = 0; // at level 1
        int step = 0;  // added by each level
        int maxLevel = 0;
    };

    // How the pieces of one quality merge.
    struct MergeRule {
        // Merging a piece takes `count` further pieces of grade `grade`.
        struct GradeItem {
            int count = 0;
            int grade = 0;

            int GetMergeCount() const { return count + 1; }
        };

        EquipmentQuality quality = EquipmentQuality::NORMAL;
        std::vector<GradeItem> grades; // by the grade of the piece that is merged
        std::vector<int> gradeValues;  // derived by Init

        void Init();
        int GradeCount() const { return static_cast<int>(grades.size()); }
        // What a piece of that grade is worth in pieces of grade 0; 0 after an error.
        int GetGradeValue(int grade) const;
    };

    std::vector<Set> sets;
    // By category, quality and grade.
    std::map<std::tuple<EquipmentCategory, EquipmentQuality, int>, UpgradeValue> upgradeValuesDictionary;
    CountValues upgradeCoins; // by the level that is left
    CountValues upgradeBlueprints;
    std::vector<EquipmentType> startEquipments;
    std::map<EquipmentCategory, std::string> categoryDatasDictionary; // each slot's icon
    std::map<EquipmentQuality, MergeRule> mergeRulesDictionary;
    std::vector<EquipmentQuality> qualityOrder; // lowest first
    std::vector<EquipmentCategory> categoryOrder;
    std::vector<EquipmentCategory> forcedEquipmentOrder; // early rewards fill the gaps in these orders
    std::vector<EquipmentCategory> forcedBlueprintOrder;
    float specialStartCoefficient = 1; // on the start value of the special sets' pieces

    // The contents of config/equipment, loaded and checked on first use.
    static const EquipmentConfig& Get();
    static EquipmentConfig Read(const DataNode& node);

    // Both give null for UNKNOWN, and after an error.
    const Set* GetSet(EquipmentType type) const;
    const Equipment* GetEquipment(EquipmentType type) const;

    // In table order. UNKNOWN stands for any set and for any category.
    std::vector<const Set*> GetSets(bool special, EquipmentSet set) const;
    std::vector<const Equipment*> GetEquipments(bool special, EquipmentSet set, EquipmentCategory category) const;

    // Null after an error.
    const UpgradeValue* GetUpgradeValue(EquipmentCategory category, EquipmentQuality quality, int grade) const;
    // The attack or health that a piece gives, and its highest level. Both are 0 after an error.
    int GetFunctionValue(int level, EquipmentCategory category, EquipmentQuality quality, int grade,
                         bool special) const;
    int GetFunctionMaxLevel(EquipmentCategory category, EquipmentQuality quality, int grade) const;

    // The cost of the upgrade from `level`.
    int GetUpgradeCoin(int level) const;
    int GetUpgradeBlueprint(int level) const;
    // The cost of all upgrades from levels 1 to `level`.
    int GetAggregatedUpgradeCoin(int level) const;
    int GetAggregatedUpgradeBlueprint(int level) const;

    // Empty after an error.
    std::string GetCategoryIcon(EquipmentCategory category) const;
    // Null when the quality has no rule.
    const MergeRule* GetMergeRule(EquipmentQuality quality) const;

private:
    struct Position {
        size_t set = 0;
        size_t piece = 0;
    };

    void ReadSet(const DataNode& node);
    void ReadStartEquipments(const DataNode& list);
    void ReadCategoryDatas(const DataNode& table);
    void ReadMergeRules(const DataNode& table);
    void ReadUpgradeValues(const DataNode& table);
    const Position* Find(EquipmentType type) const;

    std::map<EquipmentType, Position> equipmentsDictionary;
};
