/*
 * Reads equipment sets, pieces, merge rules and upgrade tables into one checked config, then
 * answers questions about them. Pieces live inside their sets, and a map from type to a pair of
 * indices leads to them, so GetSet and GetEquipment both go through Find. The order of reading
 * matters: the start equipments are checked against the pieces already read, and the upgrade
 * values against the merge rules. A lookup that misses answers null, zero or something empty
 * instead of throwing.
 */
#include "game/data/equipment/equipment_config.h"

#include "engine/assets/catalog.h"
#include "game/data/config/config_file.h"
#include "game/data/config/config_lookup.h"
#include "game/data/config/config_reading.h"
#include "game/data/skills/skill_config.h"
#include "game/data/utils/game_utils.h"

#include <algorithm>

namespace {

const ConfigFile<EquipmentConfig> SOURCE("config/equipment");

std::vector<EquipmentCategory> Slots() {
    auto categories = EnumValues<EquipmentCategory>();
    // UNKNOWN is no slot that a piece could fill, so the tables and orders checked against this
    // list need no entry for it.
    std::erase(categories, EquipmentCategory::UNKNOWN);
    return categories;
}

// A list that names each of `expected` once.
template <class Enum>
std::vector<Enum> ReadOrder(const DataNode& list, const std::vector<Enum>& expected) {
    auto order = ReadAs<std::vector<Enum>>(list);
    for (const Enum value : expected) {
        // A missing value is counted 0 times and a repeated one at least twice, and both fail.
        if (std::ranges::count(order, value) != 1) list.Fail(Format("{0} must be listed once", value));
    }
    return order;
}

EquipmentConfig::Equipment ReadPiece(const DataNode& entry, const std::string& setName) {
    EquipmentConfig::Equipment piece{.type = ReadKey<EquipmentType>(entry)};
    Fields::ReadRecord(entry, [&](Fields& fields) {
        fields.Required("name", piece.name);
        fields("description", piece.description);
        piece.icon = ReadIcon(RequiredNode(fields, "icon"));
        fields.Required("category", piece.category);
    });
    // UNKNOWN has its own meaning in the lookups: Find takes it for no piece at all, and
    // GetEquipments takes it for any category. A piece that carried it could not be found by its
    // type.
    if (piece.type == EquipmentType::UNKNOWN || piece.category == EquipmentCategory::UNKNOWN)
        entry.Fail("a piece's type and category cannot be UNKNOWN");
    // A weapon piece shares its type with a main weapon in SkillConfig, so the two configs must be
    // extended together.
    if (piece.category == EquipmentCategory::WEAPON && !SkillConfig::Get().HasMainWeapon(piece.type))
        entry.Fail(Format("no main weapon {0}", piece.type));

    // The keys come from the names of the set and the piece, so renaming either one calls for
    // texts under the new key.
    const std::string texts = "Equipment/" + GameUtils::NameToLocalizationKey(setName + "." + piece.name);
    Catalog::Require("text", texts + ".title", entry.place);
    Catalog::Require("text", texts + ".description", entry.place);
    return piece;
}

EquipmentConfig::MergeRule ReadMergeRule(const DataNode& entry) {
    EquipmentConfig::MergeRule rule{.quality = ReadKey<EquipmentQuality>(entry)};
    for (const DataNode& row : ItemsOf(entry)) {
        EquipmentConfig::MergeRule::GradeItem item;
        Fields::ReadRecord(row, [&](Fields& fields) {
            fields.Required("count", item.count);
            fields("grade", item.grade);
        });
        if (item.count < 0) row.Fail("\"count\" cannot be negative");
        // The row is not in the list yet, so GradeCount is the row's own grade: the third row may
        // take pieces of grade 0, 1 or 2. MergeRule::Init depends on this, because it looks up the
        // value of that grade while it is still building the list.
        if (item.grade < 0 || item.grade > rule.GradeCount()) row.Fail("a merge cannot take pieces of a higher grade");
        rule.grades.push_back(item);
    }
    if (rule.grades.empty()) entry.Fail("a quality needs at least one grade");
    // Comes after the last row, since the values are derived from the whole list of grades.
    rule.Init();
    return rule;
}

bool Matches(const EquipmentConfig::Set& candidate, bool special, EquipmentSet set) {
    // `special` has to match in either direction, so a search never mixes special and ordinary
    // sets. UNKNOWN stands for any set.
    return candidate.special == special && (set == EquipmentSet::UNKNOWN || candidate.type == set);
}

void AssertLevel(bool isValid, int level) {
    // Only logs. The callers go on and compute an answer for the bad level.
    if (!isValid) VDebug::LogError(Format("Equipment data not available for level {0}.", level));
}

} // namespace

const EquipmentConfig& EquipmentConfig::Get() {
    return SOURCE.Get();
}

EquipmentConfig EquipmentConfig::Read(const DataNode& node) {
    EquipmentConfig config;
    Fields::ReadRecord(node, [&](Fields& fields) {
        const DataNode sets = RequiredNode(fields, "sets");
        for (const DataNode& set : ItemsOf(sets)) config.ReadSet(set);
        config.ReadStartEquipments(OptionalNode(fields, "startEquipments"));
        config.ReadCategoryDatas(RequiredNode(fields, "categoryDatas"));
        config.ReadMergeRules(RequiredNode(fields, "mergeRules"));
        config.ReadUpgradeValues(RequiredNode(fields, "upgradeValues"));
        config.upgradeCoins = ReadLevelTable(RequiredNode(fields, "upgradeCoins"));
        config.upgradeBlueprints = ReadLevelTable(RequiredNode(fields, "upgradeBlueprints"));
        config.qualityOrder = ReadOrder(RequiredNode(fields, "qualityOrder"), EnumValues<EquipmentQuality>());
        config.categoryOrder = ReadOrder(RequiredNode(fields, "categoryOrder"), Slots());
        fields("forcedEquipmentOrder", config.forcedEquipmentOrder);
        fields("forcedBlueprintOrder", config.forcedBlueprintOrder);
        fields("specialStartCoefficient", config.specialStartCoefficient);
    });
    return config;
}

void EquipmentConfig::ReadSet(const DataNode& node) {
    Set set;
    Fields::ReadRecord(node, [&](Fields& fields) {
        fields.Required("name", set.name);
        fields.Required("type", set.type);
        fields("special", set.special);
        const DataNode pieces = RequiredNode(fields, "equipments");
        for (const DataNode& entry : MembersOf(pieces)) {
            // Indices stay right while both vectors grow and when the finished set is moved into
            // `sets`, where pointers could be left dangling. sets.size() is the index that this
            // set will get from the push_back at the end.
            const Position position{sets.size(), set.equipments.size()};
            const Equipment& piece = set.equipments.emplace_back(ReadPiece(entry, set.name));
            // emplace leaves an existing entry alone and reports it, so a type can occur only once
            // across all sets, not just within one.
            if (!equipmentsDictionary.emplace(piece.type, position).second)
                entry.Fail(Format("Multiple equipment configs found for {0}", piece.type));
        }
    });
    sets.push_back(std::move(set));
}

void EquipmentConfig::ReadStartEquipments(const DataNode& list) {
    for (const DataNode& item : ItemsOf(list)) {
        startEquipments.push_back(ReadAs<EquipmentType>(item));
        // The piece may belong to any set, special or not, as long as it has been read.
        if (!equipmentsDictionary.contains(startEquipments.back())) item.Fail(Format("no piece {0}", item.text));
    }
}

void EquipmentConfig::ReadCategoryDatas(const DataNode& table) {
    for (const DataNode& entry : MembersOf(table))
        categoryDatasDictionary[ReadKey<EquipmentCategory>(entry)] = ReadIcon(entry);
    for (const EquipmentCategory slot : Slots()) {
        if (!categoryDatasDictionary.contains(slot)) table.Fail(Format("{0} has no icon", slot));
    }
}

void EquipmentConfig::ReadMergeRules(const DataNode& table) {
    for (const DataNode& entry : MembersOf(table))
        mergeRulesDictionary[ReadKey<EquipmentQuality>(entry)] = ReadMergeRule(entry);
    // ReadUpgradeValues goes through this map to learn which qualities and grades need values, so
    // a gap here would leave a gap there.
    for (const EquipmentQuality quality : EnumValues<EquipmentQuality>()) {
        if (!mergeRulesDictionary.contains(quality)) table.Fail(Format("{0} has no merge rule", quality));
    }
}

// Every slot needs one [start, step, maxLevel] for each grade that merging can reach.
void EquipmentConfig::ReadUpgradeValues(const DataNode& table) {
    // The keys are read only for the check. The loop below goes by slot and would pass over a
    // misspelt name without a word.
    for (const DataNode& entry : MembersOf(table)) ReadKey<EquipmentCategory>(entry);
    for (const EquipmentCategory slot : Slots()) {
        const DataNode& entry = table.At(EnumName(slot));
        // A slot may give the name of another entry instead of rows of its own, and then shares
        // that entry's values. The name is followed once, so it must lead to an entry that holds
        // rows.
        const DataNode& qualities = entry.kind == DataNode::Kind::VALUE ? table.At(entry.text) : entry;
        auto rows = ReadAs<std::map<EquipmentQuality, std::vector<std::array<int, 3>>>>(qualities);
        for (const auto& [quality, rule] : mergeRulesDictionary) {
            // A quality that is missing from the data gets an empty list from operator[]. That
            // fails here, because every merge rule has at least one grade.
            if (std::ssize(rows[quality]) != rule.GradeCount())
                qualities.Fail(Format("{0} needs values for {1} grade(s)", quality, rule.GradeCount()));
            for (int grade = 0; grade < rule.GradeCount(); ++grade) {
                const auto [start, step, maxLevel] = rows[quality][grade];
                upgradeValuesDictionary[{slot, quality, grade}] = {start, step, maxLevel};
            }
        }
    }
}

void EquipmentConfig::MergeRule::Init() {
    // The value of a grade is counted in pieces of grade 0, which is worth 1. Each step adds the
    // pieces that the merge takes: with rows {2, grade 0} and {1, grade 1} followed by a last row,
    // grade 1 is worth 1 + 2 * 1 = 3 and grade 2 is worth 3 + 1 * 3 = 6. The last row adds
    // nothing, as no higher grade follows within the quality.
    gradeValues = {1};
    for (int i = 0; i + 1 < GradeCount(); ++i)
        gradeValues.push_back(gradeValues[i] + grades[i].count * gradeValues.at(grades[i].grade));
}

int EquipmentConfig::MergeRule::GetGradeValue(int grade) const {
    if (grade >= 0 && grade < GradeCount()) return gradeValues[grade];
    VDebug::LogError(Format("This Equipment quality doesn't have grade {0}.", grade));
    return 0;
}

const EquipmentConfig::Position* EquipmentConfig::Find(EquipmentType type) const {
    // UNKNOWN gives null without a message, while any other type that has no piece is logged.
    if (type == EquipmentType::UNKNOWN) return nullptr;
    return FindOrLog(equipmentsDictionary, type, "Equipment config not found for {0}");
}

const EquipmentConfig::Set* EquipmentConfig::GetSet(EquipmentType type) const {
    const Position* position = Find(type);
    return position ? &sets[position->set] : nullptr;
}

const EquipmentConfig::Equipment* EquipmentConfig::GetEquipment(EquipmentType type) const {
    const Position* position = Find(type);
    return position ? &sets[position->set].equipments[position->piece] : nullptr;
}

std::vector<const EquipmentConfig::Set*> EquipmentConfig::GetSets(bool special, EquipmentSet set) const {
    std::vector<const Set*> found;
    for (const Set& candidate : sets) {
        if (Matches(candidate, special, set)) found.push_back(&candidate);
    }
    return found;
}

std::vector<const EquipmentConfig::Equipment*> EquipmentConfig::GetEquipments(bool special, EquipmentSet set,
                                                                              EquipmentCategory category) const {
    std::vector<const Equipment*> found;
    for (const Set* match : GetSets(special, set)) {
        for (const Equipment& piece : match->equipments) {
            if (category == EquipmentCategory::UNKNOWN || piece.category == category) found.push_back(&piece);
        }
    }
    return found;
}

const EquipmentConfig::UpgradeValue* EquipmentConfig::GetUpgradeValue(EquipmentCategory category,
                                                                      EquipmentQuality quality, int grade) const {
    const auto rule = upgradeValuesDictionary.find({category, quality, grade});
    if (rule != upgradeValuesDictionary.end()) return &rule->second;
    VDebug::LogError(Format("Equipment upgrade config not found for ({0}, {1}, {2})", category, quality, grade));
    return nullptr;
}

int EquipmentConfig::GetFunctionValue(int level, EquipmentCategory category, EquipmentQuality quality, int grade,
                                      bool special) const {
    const UpgradeValue* rule = GetUpgradeValue(category, quality, grade);
    if (!rule) return 0;
    // A level outside the range is logged, and the formula below still runs for it, so the result
    // is not held at the value of maxLevel.
    AssertLevel(level > 0 && level <= rule->maxLevel, level);
    // The coefficient scales the start and not the step. With start 5, step 3 and a coefficient of
    // 1.5, a special piece at level 4 has 7.5 + 3 * 3 = 16.5, which is cut to 16. The fraction is
    // dropped once, at the end.
    const float start = (special ? specialStartCoefficient : 1) * static_cast<float>(rule->start);
    return Math::TruncateToInt(start + static_cast<float>(level - 1) * static_cast<float>(rule->step));
}

int EquipmentConfig::GetFunctionMaxLevel(EquipmentCategory category, EquipmentQuality quality, int grade) const {
    const UpgradeValue* rule = GetUpgradeValue(category, quality, grade);
    return rule ? rule->maxLevel : 0;
}

int EquipmentConfig::GetUpgradeCoin(int level) const {
    AssertLevel(level > 0, level);
    // Below level 1 this gives 0 after the message. Beyond the table the last cost goes on, and
    // nothing is logged.
    return CountValueStatic::GetArrayValue(upgradeCoins, level);
}

int EquipmentConfig::GetUpgradeBlueprint(int level) const {
    AssertLevel(level > 0, level);
    return CountValueStatic::GetArrayValue(upgradeBlueprints, level);
}

int EquipmentConfig::GetAggregatedUpgradeCoin(int level) const {
    AssertLevel(level > 0, level);
    // Includes the entry of `level` itself: with {3, 100}, {2, 200}, level 4 gives 300 + 200 =
    // 500.
    return CountValueStatic::GetArraySum(upgradeCoins, level);
}

int EquipmentConfig::GetAggregatedUpgradeBlueprint(int level) const {
    AssertLevel(level > 0, level);
    return CountValueStatic::GetArraySum(upgradeBlueprints, level);
}

std::string EquipmentConfig::GetCategoryIcon(EquipmentCategory category) const {
    const std::string* icon = FindOrLog(categoryDatasDictionary, category, "Category icon not available for {0}");
    return icon ? *icon : "";
}

const EquipmentConfig::MergeRule* EquipmentConfig::GetMergeRule(EquipmentQuality quality) const {
    // Logs nothing on a miss, unlike the other lookups by key. Reading has made sure that each
    // quality in the enum has a rule, so null is left for a value outside it.
    const auto rule = mergeRulesDictionary.find(quality);
    return rule == mergeRulesDictionary.end() ? nullptr : &rule->second;
}
