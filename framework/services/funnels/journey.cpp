/*
 * Reports named milestones to analytics and remembers in a save file which ones are done. Send and
 * Add only put a milestone in the waiting list; the routine that Init starts polls that list and
 * saves after a pass that reported something. Init asks for the stored names before the routine
 * starts, so that a milestone of an earlier launch is not sent again.
 */
#include "framework/services/funnels/journey.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics.h"

namespace {
constexpr SaveFile JOURNEY_FILE{Journey::SAVE_FILE_NAME, 0, SaveFields::Reading::STRICT}; // the names reported
}

REGISTER_COMPONENT(Journey);

void Journey::Send(const std::string& name) {
    Add(name, {});
}

void Journey::Add(const std::string& name, std::function<bool()> condition) {
    Instance().milestones.Add(name, std::move(condition));
}

void Journey::Start() {
    ResourceManager::AddToLoadingQueue(this, &Journey::Init, After<Analytics>());
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &Journey::Load);
}

void Journey::Init() {
    JOURNEY_FILE.LoadWhole([this] { Load(); });
    Send("AppStart");
    StartRoutine(UpdateEvents());
}

void Journey::Load() {
    std::vector<std::string> stored;
    // When nothing could be read, the names held so far become the file.
    if (!JOURNEY_FILE.Load(stored, DescribeOneField)) return Save();
    milestones.AddSent(stored);
}

void Journey::Save() const {
    JOURNEY_FILE.Save(milestones.GetSent(), DescribeOneField);
}

Routine Journey::UpdateEvents() {
    while (true) {
        if (milestones.Poll(Analytics::SendJourneyEvent)) Save();
        co_await RealSeconds(Milestones::POLL_INTERVAL);
    }
}
