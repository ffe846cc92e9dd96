/*
 * Queues saves on the main thread and hands them to a worker one batch at a time. Save fills the
 * queue; RunWriter, at the end of a frame, first settles a batch that is done and then starts the
 * next, so two batches never overlap. Flush and the Discard calls block until the batch under way
 * has ended. The worker touches the shared Write and the disk, never the queue or the name sets,
 * so those need no lock.
 */
#include "framework/core/save/game_save_manager.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/save_journal.h"

#include <algorithm>
#include <atomic>

namespace Internal {

REGISTER_COMPONENT(GameSaveManager);

// The worker's until `done` is set.
struct GameSaveManager::Write {
    // Kept beside `files` because the commit moves those away, while FinishWrite still needs the
    // names afterwards.
    std::vector<std::string> names;
    std::vector<SaveJournal::Entry> files;
    std::vector<SaveJournal::Failure> failures;
    // Set last by the worker, so whoever sees it true also sees the finished `failures`.
    std::atomic<bool> done = false;
};

void GameSaveManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GameSaveManager::Init);
}

void GameSaveManager::Init() {
    RecoverJournal();
    StartRoutine(RunWriter());
}

void GameSaveManager::RecoverJournal() {
    // Marked before the recovery runs, so later calls, such as the one in StartNextWrite, return
    // at once.
    if (std::exchange(recovered, true)) return;
    Report(SaveJournal::Recover(Engine::GetHost().GetDisk()));
}

// The journal tries each file that it still holds at every commit. Its failure is logged the first time, and again
// only once it has been written in between.
bool GameSaveManager::Report(const std::vector<SaveJournal::Failure>& failures) {
    // A failure without a file name stands for the commit as a whole.
    const bool committed = std::ranges::none_of(failures, &std::string::empty, &SaveJournal::Failure::file);
    std::set<std::string, std::less<>> failing;
    for (const SaveJournal::Failure& failure : failures) {
        if (failure.file.empty() || !unwritten.contains(failure.file)) Log::Error(failure.error);
        if (!failure.file.empty()) failing.insert(failure.file);
    }
    // A commit that went through replaces the set: with a and b in it and only b failing now, a
    // drops out, and its next failure is logged again. After a failed commit the old names stay.
    if (committed)
        unwritten = std::move(failing);
    else
        unwritten.merge(failing);
    return committed;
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

void GameSaveManager::Hold() {
    // Holding again while held starts the count of frames afresh.
    heldFrames = 0;
}

void GameSaveManager::Release() {
    if (heldFrames < 0) return;
    heldFrames = -1;
    if (inBackground) Flush();
}

void GameSaveManager::Flush() {
    // A batch handed over before the hold began is still waited for; the hold only keeps new ones
    // from starting.
    FinishWrite();
    if (heldFrames >= 0) return;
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
    // Barred before the queue is cleared, so that a later Save of this name returns early.
    leftAlone.emplace(name);
    Discard(name);
}

// Once a frame, when everything that it saves has been queued.
Routine GameSaveManager::RunWriter() {
    while (true) {
        co_await EndOfFrame();
        if (heldFrames >= 0) ++heldFrames;
        // Hold sets 0 and each frame's end adds one, so the 601st releases the hold, and the queue
        // can start in that same pass.
        if (heldFrames > HOLD_LIMIT) {
            Log::Warning("The saves held for an action were released when it did not end");
            Release();
        }
        if (currentWrite && currentWrite->done) FinishWrite();
        if (!currentWrite && !saveQueue.empty() && heldFrames < 0) StartNextWrite();
    }
}

// Everything queued goes in one commit.
void GameSaveManager::StartNextWrite() {
    // A Flush may come before Init has run, and the old journal has to be dealt with before a new
    // commit.
    RecoverJournal();
    currentWrite = std::make_shared<Write>();
    for (SaveQueueElement& file : saveQueue) {
        const bool backUp = !keptBackups.contains(file.name);
        // Copied first, as the next line moves the name out of the queue.
        currentWrite->names.push_back(file.name);
        currentWrite->files.push_back({std::move(file.name), std::move(file.data), backUp});
    }
    saveQueue.clear();
    Host& host = Engine::GetHost();
    // The lambda holds its own reference to the Write, which therefore lives on when currentWrite
    // is cleared.
    host.GetWorker().Start([write = currentWrite, &disk = host.GetDisk()] {
        write->failures = SaveJournal::Commit(disk, std::move(write->files));
        write->done = true;
    });
}

void GameSaveManager::FinishWrite() {
    const std::shared_ptr<Write> write = std::exchange(currentWrite, nullptr);
    if (!write) return;
    if (!write->done) Engine::GetHost().GetWorker().Finish();
    // After a failed commit the kept backups stay protected.
    if (!Report(write->failures)) return;
    // A name still in `unwritten` has not reached its own file yet, so its backup stays protected
    // too.
    for (const std::string& name : write->names)
        if (!unwritten.contains(name)) keptBackups.erase(name);
}

} // namespace Internal
