// Compares the meetings of a step with those of the step before, and calls the components' trigger and contact hooks,
// oldest colliders first. A hook may enable and disable colliders; one that it disables is heard of no more.
#pragma once

#include "engine/physics/collider_table.h"

class Component;
class SceneObject;

class MeetingReporter final {
public:
    explicit MeetingReporter(const ColliderTable& colliders) : colliders(colliders) {}

    // Notes that the colliders in these slots meet in this step.
    void Add(int first, int second);
    void Report();

private:
    using Hook = void (Component::*)(Collider&);

    struct Meeting {
        std::pair<uint64_t, uint64_t> ages;
        ColliderTable::Handle older;
        ColliderTable::Handle younger;
        bool isTrigger;
    };

    // Finds the meetings that go on from the last step by their slots, and sorts only the others. False if two
    // meetings of one step share their slots.
    bool MatchPrevious();
    // Sorts all of them, for a step that MatchPrevious cannot take.
    void SortAndReport();
    void ReportOngoing(const Meeting& meeting, bool isNew);
    void ReportEnded(const Meeting& meeting);
    void TellBoth(const Meeting& meeting, Hook hook);
    void Tell(ColliderTable::Handle self, ColliderTable::Handle other, Hook hook);
    bool AreLive(ColliderTable::Handle first, ColliderTable::Handle second) const;

    const ColliderTable& colliders;
    std::vector<Meeting> current;
    std::vector<Meeting> previous; // in order of age
    // Indices into `previous` by a hash of their slots, in open addressing, and -1 where free.
    std::vector<int> previousBySlots;
    // For each of `previous`, the index of the meeting in `current` that goes on from it, or -1.
    std::vector<int> goesOnAs;
    std::vector<int> arrivals;    // the indices of the others in `current`, in order of age
    std::vector<Meeting> ordered; // `current`, as it is told
};
