#include "framework/services/funnels/red_flags.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/strict_reader.h"
#include "framework/services/analytics/analytics.h"

namespace {
constexpr int SAVE_FILE_VERSION = 0;
}

REGISTER_COMPONENT(RedFlags);

void RedFlags::Add(const std::string& name, const Milestones::Condition& baseCondition,
                   const Milestones::Condition& redFlagCondition) {
    VDebug::Assert(!name.empty(), "RedFlag name is null");
    VDebug::Assert(baseCondition != nullptr, "RedFlag base condition is null");
    VDebug::Assert(redFlagCondition != nullptr, "RedFlag red flag condition is null");
    // A missing condition never holds.
    const auto reached = [=] { return baseCondition && baseCondition(); };
    Instance().baseEvents.Add(name, reached);
    Instance().redFlagEvents.Add(name, [=] { return reached() && redFlagCondition && redFlagCondition(); });
}

void RedFlags::Start() {
    ResourceManager::AddToLoadingQueue(this, &RedFlags::Init, After<Analytics>());
    EventManager::AddListener<Events::DataStorage::CloudSaveLoaded>(this, &RedFlags::Load);
}

void RedFlags::Init() {
    GameSave::LoadWhole(SAVE_FILE_NAME, [this] { Load(); });
    StartRoutine(UpdateEvents(&baseEvents, "Base"));
    StartRoutine(UpdateEvents(&redFlagEvents, "RedFlag"));
}

void RedFlags::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Save();
    StrictReader reader(SAVE_FILE_NAME);
    baseEvents.Read(reader);
    redFlagEvents.Read(reader);
}

void RedFlags::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    baseEvents.Write(save);
    redFlagEvents.Write(save);
    save.Save(SAVE_FILE_NAME);
}

Routine RedFlags::UpdateEvents(Milestones* events, const char* type) {
    const auto report = [type](const std::string& name) { Analytics::SendRedFlagEvent(name, type); };
    while (true) {
        if (events->Poll(report)) Save();
        co_await RealSeconds(Milestones::POLL_INTERVAL);
    }
}
