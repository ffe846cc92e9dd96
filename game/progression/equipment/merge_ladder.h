// The steps that merging climbs: through the grades of a quality, and from its last grade to the next quality.
#pragma once

#include "game/data/equipment/equipment_config.h"
#include "game/data/equipment/owned_equipment.h"

namespace MergeLadder {

struct Step {
    EquipmentQuality quality = EquipmentQuality::NORMAL;
    int grade = 0;

    bool operator==(const Step&) const = default;
};

inline Step StepOf(const OwnedEquipment& piece) {
    return {piece.quality, piece.grade};
}

// The place of a quality in the configured order, from 0. A later one is better.
int Rank(EquipmentQuality quality);
bool IsAbove(Step a, Step b);
int GradeCount(EquipmentQuality quality);
// From there a merge leads into the next quality, and takes partners of the same type.
bool IsTypeAppliedForMerge(Step step);
// False at the top.
bool HasNextForMerge(Step step);
Step GetMergeEquipmentResult(Step step);
// How many partners the merge from there takes, and of which grade.
const EquipmentConfig::MergeRule::GradeItem& Partners(Step step);
// How many pieces from the bottom of the ladder go into one piece there.
int Value(Step step);

} // namespace MergeLadder
