#include "framework/services/funnels/journey.h"

#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/strict_reader.h"
#include "framework/services/analytics/analytics.h"

namespace {
constexpr int SAVE_FILE_VERSION = 0;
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
    GameSave::LoadWhole(SAVE_FILE_NAME, [this] { Load(); });
    Send("AppStart");
    StartRoutine(UpdateEvents());
}

void Journey::Load() {
    if (!GameSave::Exists(SAVE_FILE_NAME)) return Save();
    StrictReader reader(SAVE_FILE_NAME);
    milestones.Read(reader);
}

void Journey::Save() const {
    GameSave save = GameSave::ForWriting(SAVE_FILE_VERSION);
    milestones.Write(save);
    save.Save(SAVE_FILE_NAME);
}

Routine Journey::UpdateEvents() {
    while (true) {
        if (milestones.Poll(Analytics::SendJourneyEvent)) Save();
        co_await RealSeconds(Milestones::POLL_INTERVAL);
    }
}
