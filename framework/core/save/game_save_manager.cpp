#include "framework/core/save/game_save_manager.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_files.h"

#include <algorithm>
#include <atomic>

namespace Internal {

REGISTER_COMPONENT(GameSaveManager);

// The worker's until `done` is set.
struct GameSaveManager::Write {
    SaveQueueElement file;
    bool backUp = true;
    std::vector<std::string> errors;
    std::atomic<bool> done = false;
};

void GameSaveManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameSaveManager::Init);
}

void GameSaveManager::Init() {
    StartRoutine(RunWriter());
}

void GameSaveManager::OnAppPause(bool paused) {
    inBackground = paused;
    if (inBackground) Flush();
}

void GameSaveManager::Save(std::string_view name, Bytes data) {
    if (leftAlone.contains(name)) return;
    const auto queued = std::ranges::find(saveQueue, name, &SaveQueueElement::name);
    if (queued != saveQueue.end())
        queued->data = std::move(data);
    else
        saveQueue.push_back({std::string(name), std::move(data)});
    if (inBackground) Flush();
}

void GameSaveManager::Flush() {
    FinishWrite();
    while (!saveQueue.empty()) {
        StartNextWrite();
        FinishWrite();
    }
}

void GameSaveManager::Discard(std::string_view name) {
    std::erase_if(saveQueue, [&](const SaveQueueElement& queued) { return queued.name == name; });
    FinishWrite();
}

void GameSaveManager::DiscardAll() {
    saveQueue.clear();
    FinishWrite();
}

void GameSaveManager::KeepBackup(std::string_view name) {
    keptBackups.emplace(name);
}

void GameSaveManager::LeaveAlone(std::string_view name) {
    leftAlone.emplace(name);
    Discard(name);
}

Routine GameSaveManager::RunWriter() {
    while (true) {
        if (currentWrite && currentWrite->done) FinishWrite();
        if (!currentWrite && !saveQueue.empty()) StartNextWrite();
        co_await NextFrame();
    }
}

void GameSaveManager::StartNextWrite() {
    currentWrite = std::make_shared<Write>();
    currentWrite->file = std::move(saveQueue.front());
    currentWrite->backUp = !keptBackups.contains(currentWrite->file.name);
    saveQueue.pop_front();
    Host& host = Engine::GetHost();
    host.GetWorker().Start([write = currentWrite, &disk = host.GetDisk()] {
        write->errors = SaveFiles::Replace(disk, write->file.name, write->file.data, write->backUp);
        write->done = true;
    });
}

void GameSaveManager::FinishWrite() {
    const std::shared_ptr<Write> write = std::exchange(currentWrite, nullptr);
    if (!write) return;
    if (!write->done) Engine::GetHost().GetWorker().Finish();
    for (const std::string& error : write->errors) Log::Error(error);
    if (write->errors.empty()) keptBackups.erase(write->file.name);
}

} // namespace Internal
