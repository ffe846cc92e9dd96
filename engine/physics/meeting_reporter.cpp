/*
 * Takes the pairs of colliders that meet in a step and turns their difference from the step before
 * into calls of component hooks. Add fills `current`; Report compares it with `previous`, tells
 * both sides, and keeps this step's meetings in order of age as the next `previous`. Both ways
 * through Report rely on that order: the quick one finds meetings by their slots and sorts only
 * the arrivals, the other sorts them all and walks the two lists side by side.
 */
#include "engine/physics/meeting_reporter.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

// The older collider goes first, so a pair has the same ages and slots whichever way round it was
// found. One collider that is not solid makes the meeting a trigger.
void MeetingReporter::Add(int first, int second) {
    if (colliders[first].age > colliders[second].age) std::swap(first, second);
    current.push_back({{colliders[first].age, colliders[second].age},
                       colliders.HandleOf(first),
                       colliders.HandleOf(second),
                       !colliders[first].isSolid || !colliders[second].isSolid});
}

// A meeting that goes on has the ages that it had, so the meetings of the last step, in order, place all of those.
// The events come in the order of a sort of the whole step: an arrival before any meeting of the last step that it
// does not pass in age, one that has ended just before the first meeting that passes it.
void MeetingReporter::Report() {
    // No hook has run and neither list has changed when the match fails, so the slower way can
    // start afresh.
    if (!MatchPrevious()) return SortAndReport();
    ordered.resize(current.size());
    auto told = ordered.begin();
    auto arrival = arrivals.begin();
    for (size_t i = 0;; ++i) {
        for (; arrival != arrivals.end() && (i == previous.size() || current[*arrival].ages <= previous[i].ages);
             ++arrival) {
            *told++ = current[*arrival];
            ReportOngoing(current[*arrival], true);
        }
        // The loop runs one turn past the last old meeting, to tell the arrivals younger than all
        // of those.
        if (i == previous.size()) break;
        if (goesOnAs[i] < 0) {
            ReportEnded(previous[i]);
        } else {
            *told++ = current[goesOnAs[i]];
            ReportOngoing(current[goesOnAs[i]], false);
        }
    }
    previous.swap(ordered);
    current.clear();
}

// Fills `goesOnAs` and `arrivals` through a hash table from slots to places in `previous`. Gives
// false if two meetings of one step claim the same place, which the table cannot tell apart.
bool MeetingReporter::MatchPrevious() {
    // The table stays at most half full, so every probe ends at an empty bucket: 20 meetings take
    // 64 buckets, with a shift of 58.
    int bits = 4;
    while ((size_t(1) << bits) < 2 * previous.size()) ++bits;
    const int shift = 64 - bits;
    const size_t mask = (size_t(1) << bits) - 1;
    const auto slotsOf = [](const Meeting& meeting) {
        return uint64_t(uint32_t(meeting.older.slot)) << 32 | uint32_t(meeting.younger.slot);
    };
    const auto bucketOf = [&](uint64_t slots) { return size_t((slots * 0x9E3779B97F4A7C15ull) >> shift); };

    previousBySlots.assign(mask + 1, -1);
    for (int i = 0, count = int(previous.size()); i < count; ++i) {
        const uint64_t slots = slotsOf(previous[i]);
        size_t at = bucketOf(slots);
        for (; previousBySlots[at] >= 0; at = (at + 1) & mask) {
            if (slotsOf(previous[previousBySlots[at]]) == slots) return false;
        }
        previousBySlots[at] = i;
    }

    goesOnAs.assign(previous.size(), -1);
    arrivals.clear();
    for (int i = 0, count = int(current.size()); i < count; ++i) {
        const Meeting& meeting = current[i];
        const uint64_t slots = slotsOf(meeting);
        int from = -1;
        for (size_t at = bucketOf(slots); previousBySlots[at] >= 0; at = (at + 1) & mask) {
            if (slotsOf(previous[previousBySlots[at]]) == slots) {
                from = previousBySlots[at];
                break;
            }
        }
        // The same two in other handles have been through a pool in between, and meet anew.
        if (from < 0 || previous[from].older != meeting.older || previous[from].younger != meeting.younger ||
            previous[from].isTrigger != meeting.isTrigger) {
            // A pair that changes between solid and trigger arrives too, while its old meeting
            // ends. Their ages are equal, so the arrival is told first.
            arrivals.push_back(i);
        } else if (goesOnAs[from] < 0) {
            goesOnAs[from] = i;
        } else {
            return false;
        }
    }
    std::sort(arrivals.begin(), arrivals.end(), [&](int a, int b) { return current[a].ages < current[b].ages; });
    return true;
}

void MeetingReporter::SortAndReport() {
    std::sort(current.begin(), current.end(), [](const Meeting& a, const Meeting& b) { return a.ages < b.ages; });
    auto old = previous.begin();
    for (const Meeting& meeting : current) {
        while (old != previous.end() && old->ages < meeting.ages) ReportEnded(*old++);
        const bool goesOn = old != previous.end() && old->older == meeting.older && old->younger == meeting.younger &&
                            old->isTrigger == meeting.isTrigger;
        if (goesOn) ++old;
        ReportOngoing(meeting, !goesOn);
    }
    while (old != previous.end()) ReportEnded(*old++);
    previous.swap(current);
    current.clear();
}

// A new trigger meeting gets both enter and stay in its first step, a new contact only enter.
void MeetingReporter::ReportOngoing(const Meeting& meeting, bool isNew) {
    if (!meeting.isTrigger) return TellBoth(meeting, isNew ? &Component::OnContactEnter : &Component::OnContactStay);
    if (isNew) TellBoth(meeting, &Component::OnTriggerEnter);
    TellBoth(meeting, &Component::OnTriggerStay);
}

void MeetingReporter::ReportEnded(const Meeting& meeting) {
    if (meeting.isTrigger) TellBoth(meeting, &Component::OnTriggerExit);
}

void MeetingReporter::TellBoth(const Meeting& meeting, Hook hook) {
    Tell(meeting.older, meeting.younger, hook);
    Tell(meeting.younger, meeting.older, hook);
}

void MeetingReporter::Tell(ColliderTable::Handle self, ColliderTable::Handle other, Hook hook) {
    // This also keeps an ended meeting silent when either collider has been disabled.
    if (!colliders[self.slot].isHeard || !AreLive(self, other)) return;

    const auto tellComponents = [&](const SceneObject& object) {
        // A hook may add or remove components or disable either collider, so the size and both
        // handles are looked at again each turn.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (!component.HearsContacts() || !component.IsActiveAndEnabled() || !AreLive(self, other)) continue;
            Log::Guard([&] { (component.*hook)(*colliders[other.slot].collider); });
        }
    };
    const SceneObject& own = colliders[self.slot].collider->Object();
    const Body* body = colliders[self.slot].body.Get();
    tellComponents(own);
    // A body on the collider's own object would otherwise have its components told twice.
    if (body && &body->Object() != &own) tellComponents(body->Object());
}

bool MeetingReporter::AreLive(ColliderTable::Handle first, ColliderTable::Handle second) const {
    return colliders.IsLive(first) && colliders.IsLive(second);
}
