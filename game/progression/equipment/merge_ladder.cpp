/*
 * Does the arithmetic of merging on steps alone, without touching owned pieces. The config
 * supplies the order of the qualities and a rule for each, and at() throws for a quality without a
 * rule. Whether a step is the last grade of its quality decides if a merge raises the grade or
 * moves to grade 0 of the next quality.
 */
#include "game/progression/equipment/merge_ladder.h"

#include <algorithm>

namespace MergeLadder {
namespace {

const std::vector<EquipmentQuality>& Qualities() {
    return EquipmentConfig::Get().qualityOrder;
}

const EquipmentConfig::MergeRule& RuleOf(EquipmentQuality quality) {
    return EquipmentConfig::Get().mergeRulesDictionary.at(quality);
}

} // namespace

int Rank(EquipmentQuality quality) {
    return static_cast<int>(std::ranges::find(Qualities(), quality) - Qualities().begin());
}

bool IsAbove(Step a, Step b) {
    return std::pair(Rank(a.quality), a.grade) > std::pair(Rank(b.quality), b.grade);
}

int GradeCount(EquipmentQuality quality) {
    return RuleOf(quality).GradeCount();
}

bool IsTypeAppliedForMerge(Step step) {
    return step.grade == GradeCount(step.quality) - 1;
}

bool HasNextForMerge(Step step) {
    return step.quality != Qualities().back() || !IsTypeAppliedForMerge(step);
}

Step GetMergeEquipmentResult(Step step) {
    if (!IsTypeAppliedForMerge(step)) return {step.quality, step.grade + 1};
    return {Qualities()[std::min<size_t>(Rank(step.quality) + 1, Qualities().size() - 1)], 0};
}

const EquipmentConfig::MergeRule::GradeItem& Partners(Step step) {
    return RuleOf(step.quality).grades.at(step.grade);
}

// Multiplies by the cost of leaving each lower quality. If its last grade is worth 3 and takes 2
// partners worth 1, that is 3 + 2 * 1 = 5, so a step worth 2 in the next quality is worth 10.
int Value(Step step) {
    int value = RuleOf(step.quality).GetGradeValue(step.grade);
    for (int rank = 0; rank < Rank(step.quality); ++rank) {
        const EquipmentConfig::MergeRule& rule = RuleOf(Qualities()[rank]);
        const auto& partners = rule.grades.back();
        value *= rule.GetGradeValue(rule.GradeCount() - 1) + partners.count * rule.GetGradeValue(partners.grade);
    }
    return value;
}

} // namespace MergeLadder
