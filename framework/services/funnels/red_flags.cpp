/*
 * Runs two sets of milestones side by side, one for reaching a situation and one for showing the
 * warning sign in it. Add puts the same name into both, each with its own condition. After
 * loading, each set has its own polling routine, which reports under its own type, while one file
 * stores the names of both.
 */
#include "framework/services/funnels/red_flags.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/save_file.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr SaveFile RED_FLAGS_FILE{RedFlags::SAVE_FILE_NAME, 0, SaveFields::Reading::STRICT};

// The names reported of either kind.
struct StoredFlags {
    std::vector<std::string> base;
    std::vector<std::string> redFlag;
};

constexpr auto DescribeFlags = [](SaveFields& fields, auto& flags) {
    fields.Field(flags.base);
    fields.Field(flags.redFlag);
};

} // namespace

REGISTER_COMPONENT(RedFlags);

void RedFlags::Add(const std::string& name, const Milestones::Condition& baseCondition,
                   const Milestones::Condition& redFlagCondition) {
    VDebug::Assert(!name.empty(), "RedFlag name is null");
    VDebug::Assert(baseCondition != nullptr, "RedFlag base condition is null");
    VDebug::Assert(redFlagCondition != nullptr, "RedFlag red flag condition is null");
    // A missing condition never holds.
    const auto reached = [=] { return baseCondition && baseCondition(); };
    // The lambdas capture by value, so they own copies of the conditions after the caller's
    // arguments are gone.
    Instance().baseEvents.Add(name, reached);
    // Waits on its own after the base event was reported. If the sign shows while the base
    // condition is false, nothing is sent; once both are true in the same poll, "RedFlag" goes
    // out.
    Instance().redFlagEvents.Add(name, [=] { return reached() && redFlagCondition && redFlagCondition(); });
}

void RedFlags::Start() {
    ResourceManager::AddToLoadingQueue(this, &RedFlags::Init, After<Analytics>());
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &RedFlags::Load);
}

void RedFlags::Init() {
    RED_FLAGS_FILE.LoadWhole([this] { Load(); });
    StartRoutine(UpdateEvents(&baseEvents, "Base"));
    StartRoutine(UpdateEvents(&redFlagEvents, "RedFlag"));
}

void RedFlags::Load() {
    StoredFlags stored;
    if (!RED_FLAGS_FILE.Load(stored, DescribeFlags)) return Save();
    baseEvents.AddSent(stored.base);
    redFlagEvents.AddSent(stored.redFlag);
}

void RedFlags::Save() const {
    // Either routine may trigger this, and the file is written as a whole, so both lists must go
    // in each time.
    RED_FLAGS_FILE.Save(StoredFlags{baseEvents.GetSent(), redFlagEvents.GetSent()}, DescribeFlags);
}

// Runs once for each set. The pointer refers to a member of this component, and the type is a
// string literal, so both outlive the calls in Init.
Routine RedFlags::UpdateEvents(Milestones* events, const char* type) {
    const auto report = [type](const std::string& name) { Analytics::SendRedFlagEvent(name, type); };
    while (true) {
        if (events->Poll(report)) Save();
        co_await RealSeconds(Milestones::POLL_INTERVAL);
    }
}
