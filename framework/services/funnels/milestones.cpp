/*
 * Keeps two lists: the names that wait with their conditions, and the names already reported. Add
 * fills the first, and Poll moves what is due into the second, which the owner saves and later
 * merges back through AddSent.
 */
#include "framework/services/funnels/milestones.h"

#include "engine/core/log.h"

#include <algorithm>

void Milestones::Add(const std::string& name, Condition condition) {
    if (WasSent(name) || std::ranges::find(queue, name, &EventData::name) != queue.end()) return;
    queue.push_back({name, std::move(condition)});
}

bool Milestones::Poll(const std::function<void(const std::string&)>& report) {
    const std::size_t sentBefore = sentEvents.size();
    for (int i = 0; i < std::ssize(queue); ++i) {
        const EventData event = queue[i]; // a condition may add to the queue
        bool keepsWaiting = false;
        Log::Guard([&] {
            // A cloud load may have brought this name in while it waited; it then leaves the queue
            // without a report.
            if (WasSent(event.name)) return;
            keepsWaiting = event.condition && !event.condition();
            if (keepsWaiting) return;
            report(event.name);
            sentEvents.push_back(event.name);
        });
        // Also reached after a throw, with the flag still false. The i-- keeps the next entry from
        // being skipped.
        if (!keepsWaiting) queue.erase(queue.begin() + i--);
    }
    return sentEvents.size() > sentBefore;
}

void Milestones::AddSent(const std::vector<std::string>& names) {
    for (const std::string& name : names)
        if (!WasSent(name)) sentEvents.push_back(name);
}

bool Milestones::WasSent(const std::string& name) const {
    return std::ranges::find(sentEvents, name) != sentEvents.end();
}
