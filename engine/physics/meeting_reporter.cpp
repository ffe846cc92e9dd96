#include "engine/physics/meeting_reporter.h"

#include "engine/core/log.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

void MeetingReporter::Add(int first, int second) {
    if (colliders[first].age > colliders[second].age) std::swap(first, second);
    current.push_back({{colliders[first].age, colliders[second].age},
                       colliders.HandleOf(first),
                       colliders.HandleOf(second),
                       !colliders[first].isSolid || !colliders[second].isSolid});
}

void MeetingReporter::Report() {
    std::sort(current.begin(), current.end(), [](const Meeting& a, const Meeting& b) { return a.ages < b.ages; });
    auto old = previous.begin();
    for (const Meeting& meeting : current) {
        while (old != previous.end() && old->ages < meeting.ages) ReportEnded(*old++);
        // The same two in other handles have been through a pool in between, and meet anew.
        const bool goesOn = old != previous.end() && old->older == meeting.older && old->younger == meeting.younger &&
                            old->isTrigger == meeting.isTrigger;
        if (goesOn) ++old;
        ReportOngoing(meeting, !goesOn);
    }
    while (old != previous.end()) ReportEnded(*old++);
    previous.swap(current);
    current.clear();
}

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
    if (!colliders[self.slot].isHeard || !AreLive(self, other)) return;

    const auto tellComponents = [&](const SceneObject& object) {
        for (size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            if (!component.HearsContacts() || !component.IsActiveAndEnabled() || !AreLive(self, other)) continue;
            Log::Guard([&] { (component.*hook)(*colliders[other.slot].collider); });
        }
    };
    const SceneObject& own = colliders[self.slot].collider->Object();
    const Body* body = colliders[self.slot].body.Get();
    tellComponents(own);
    if (body && &body->Object() != &own) tellComponents(body->Object());
}

bool MeetingReporter::AreLive(ColliderTable::Handle first, ColliderTable::Handle second) const {
    return colliders.IsLive(first) && colliders.IsLive(second);
}
