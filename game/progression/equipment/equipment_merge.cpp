// Finding, checking and making merges.
#include "framework/core/logging/v_debug.h"
#include "framework/services/funnels/journey.h"
#include "game/data/events/mission_reports.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/equipment/merge_ladder.h"
#include "game/progression/unlock_manager.h"

#include <set>

using MergeLadder::StepOf;

namespace {

// Better pieces are too dear to be merged without a look at them.
constexpr EquipmentQuality BEST_FOR_MERGE_ALL = EquipmentQuality::BETTER;

// Materials have type UNKNOWN and can only be partners. A piece at the top of the ladder has no
// step to merge into.
bool CanBeMain(const OwnedEquipment& piece) {
    return piece.type != EquipmentType::UNKNOWN && MergeLadder::HasNextForMerge(StepOf(piece));
}

// The collection, sorted by what a merge asks of its partners.
class PartnerIndex final {
public:
    // Every entry goes into both maps. Materials sit under type UNKNOWN in the first, so they
    // never match a merge that asks for the same type, but they can serve one that asks only for
    // the category.
    explicit PartnerIndex(const std::vector<EquipmentCollection::Piece>& pieces) {
        for (const auto& piece : pieces) {
            byType[{piece->quality, piece->grade, piece->type}].push_back(piece->id);
            byCategory[{piece->quality, piece->grade, piece->category}].push_back(piece->id);
        }
    }

    // The ids that would do as partners, which may include the piece's own.
    const std::vector<int>& CandidatesFor(const OwnedEquipment& main) {
        // The grade asked of the partners can differ from that of the main piece, while the
        // quality is the same. Looking up a missing key adds an empty list, which is why this
        // method is not const.
        const int grade = MergeLadder::Partners(StepOf(main)).grade;
        return MergeLadder::IsTypeAppliedForMerge(StepOf(main)) ? byType[{main.quality, grade, main.type}]
                                                                : byCategory[{main.quality, grade, main.category}];
    }

    bool HeadsGroup(const OwnedEquipment& main, bool onlyIsMergeAll) {
        if (!CanBeMain(main)) return false;
        if (onlyIsMergeAll && MergeLadder::Rank(main.quality) > MergeLadder::Rank(BEST_FOR_MERGE_ALL)) return false;
        const auto& partners = MergeLadder::Partners(StepOf(main));
        // The main piece is among its own candidates only when partners need its grade. With two
        // partners to find, that takes three candidates; with another grade, two are enough.
        const int itself = partners.grade == main.grade ? 1 : 0;
        return std::ssize(CandidatesFor(main)) >= partners.count + itself;
    }

private:
    std::map<std::tuple<EquipmentQuality, int, EquipmentType>, std::vector<int>> byType;
    std::map<std::tuple<EquipmentQuality, int, EquipmentCategory>, std::vector<int>> byCategory;
};

} // namespace

// Groups overlap: three equal pieces that need two partners each give three groups of the same
// ids. Making one merge can therefore invalidate the others, and the list has to be built anew.
std::vector<EquipmentManager::Ids> EquipmentManager::GetPossibleMergeEquipments(bool onlyIsMergeAll, bool first) const {
    const std::vector<Piece> pieces = save.equipments.Pieces();
    PartnerIndex index(pieces);
    std::vector<Ids> groups;
    for (const Piece& main : pieces) {
        if (!index.HeadsGroup(*main, onlyIsMergeAll)) continue;
        Ids& group = groups.emplace_back(Ids{main->id});
        std::ranges::remove_copy(index.CandidatesFor(*main), std::back_inserter(group), main->id);
        if (first) break;
    }
    return groups;
}

std::map<int, bool> EquipmentManager::CalculateIsMergePossible(bool onlyIsMergeAll) const {
    const std::vector<Piece> pieces = save.equipments.Pieces();
    PartnerIndex index(pieces);
    std::map<int, bool> isPossible;
    for (const Piece& piece : pieces) isPossible[piece->id] = index.HeadsGroup(*piece, onlyIsMergeAll);
    return isPossible;
}

// Has to ask for the same as the lookup in PartnerIndex, or groups would be offered that
// IsMergePossible then refuses.
bool EquipmentManager::IsMergePossibleForThisItem(const Equipment& main, const Equipment& toBeMerged) {
    return toBeMerged.quality == main.quality && toBeMerged.category == main.category &&
           toBeMerged.grade == MergeLadder::Partners(StepOf(main)).grade &&
           (toBeMerged.type == main.type || !MergeLadder::IsTypeAppliedForMerge(StepOf(main)));
}

bool EquipmentManager::IsMergePossible(const Ids& ids) const {
    // A repeated id would let one piece count twice: 4, 4, 7 has three entries but only two
    // pieces.
    if (ids.empty() || std::set(ids.begin(), ids.end()).size() != ids.size()) return false;
    const Piece main = GetPiece(ids.front());
    if (!main || !CanBeMain(*main) || std::ssize(ids) != MergeLadder::Partners(StepOf(*main)).GetMergeCount())
        return false;
    return std::all_of(ids.begin() + 1, ids.end(), [&](int id) {
        const Piece partner = GetPiece(id);
        return partner && IsMergePossibleForThisItem(*main, *partner);
    });
}

void EquipmentManager::Merge(const Ids& ids) {
    if (!VDebug::Assert(IsMergePossible(ids), "Merging equipments is not possible.")) return;
    MergeInternal(ids);
    SaveAndCall();
    Journey::Send("EquipmentMerge");
}

EquipmentManager::Ids EquipmentManager::MergeAll(bool onlyIsMergeAll) {
    Ids created;
    // Asks for one group at a time and searches again after each merge, because the new piece may
    // itself complete a group.
    for (std::vector<Ids> groups; !(groups = GetPossibleMergeEquipments(onlyIsMergeAll, true)).empty();) {
        Ids& group = groups.front();
        // Cuts spare partners: five ids become three when the merge takes three, main piece
        // included. HeadsGroup has ensured that there are enough.
        group.resize(MergeLadder::Partners(StepOf(*GetPiece(group.front()))).GetMergeCount());
        created.push_back(MergeInternal(group));
    }
    // Pieces made early may be used up by later merges. If 10, 11 and 12 are merged into 13, only
    // 13 is returned.
    std::erase_if(created, [this](int id) { return !save.equipments.Find(id); });
    SaveAndCall();
    if (!created.empty()) Journey::Send("EquipmentMerge");
    return created;
}

// Leaves checking the group and the final save to the caller.
int EquipmentManager::MergeInternal(const Ids& ids) {
    // A copy, because recycling resets the level and the removal below takes the piece away, while
    // its type, category and former level are still needed.
    const Equipment main = *GetPiece(ids.front());
    const MergeLadder::Step step = MergeLadder::GetMergeEquipmentResult(StepOf(main));

    // Refunds save and are heard, so they all come before the collection changes.
    for (const int id : ids)
        if (IsRecyclePossible(id)) RecycleInternal(*GetPiece(id), true);

    for (const int id : ids) save.equipments.Remove(id);
    Equipment merged = GetNewEquipment(main.type, step.quality);
    merged.grade = step.grade;
    Store(merged);
    // If any piece of the group was worn, the result takes over the slot. Otherwise the slot would
    // name an id that no longer exists. All members share a category, so one slot is enough to
    // check.
    if (int& worn = save.equipped.At(main.category); std::ranges::count(ids, worn) > 0) worn = merged.id;

    UpgradeInternalTo(merged.id, main.level);
    ReportTaskDone(MissionType::EQUIPMENT_MERGE);
    ReportStatReached(MissionType::EQUIPMENT_QUALITY, static_cast<int>(step.quality));
    if (step.quality == EquipmentQuality::EXCELLENT) ReportTaskDone(MissionType::EQUIPMENT_EXCELLENT_ADD);
    ReportEquippedMinimums();
    return merged.id;
}

void EquipmentManager::CheatProgress() {
    if (!UnlockManager::IsUnlocked(UNLOCKABLE_NAME)) return;
    MergeAll(false);
    // Taken after merging, so that it covers the new ids. When several pieces tie for best, each
    // is put on in turn and the last one stays.
    const std::map<int, bool> isBetter = CalculateIsBetterThanEquipped();
    for (const Piece& piece : save.equipments.Pieces())
        if (isBetter.at(piece->id)) Equip(piece->id);
    // Comes after equipping, so that the newly worn pieces are not levelled down.
    CheatClaim();
    for (const Piece& piece : GetEquippedPieces()) UpgradeMax(piece->id);
}
