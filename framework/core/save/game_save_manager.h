// Writes save files off the main thread. Everything that one frame saves is committed together, behind a journal, so
// that a sudden death leaves every file as it was before that frame or as it is after it. A file that is saved again
// while it still waits is written once, with its newest content. Nothing queued is ever dropped: on the way to the
// background the queue is finished, and there every save is written at once.
#pragma once

#include "engine/platform/disk.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "framework/core/save/save_journal.h"

#include <deque>
#include <set>

namespace Internal {

class GameSaveManager final : public Component, public Singleton<GameSaveManager> {
public:
    void Save(std::string_view name, Bytes data);
    // Returns once everything queued is on the disk.
    void Flush();
    // Both forget what is queued and wait for the write under way, so that a deleted file does not come back.
    void Discard(std::string_view name);
    void DiscardAll();

    // The file reads damaged: its backup stays as it is until the file has been written whole.
    void KeepBackup(std::string_view name);
    // The file cannot be read, whatever its backup holds: nothing is written over either until the next start.
    void LeaveAlone(std::string_view name);
    // While held, nothing is written, not even on the way to the background; a hold lapses after HOLD_LIMIT frames.
    void Hold();
    void Release();
    // Finishes or drops what the last launch left unfinished. Runs once, before any file is read.
    void RecoverJournal();

private:
    struct SaveQueueElement {
        std::string name;
        Bytes data;
    };
    struct Write;

    void Start() override;
    void OnAppPause(bool paused) override;
    void Init();
    Routine RunWriter();
    void StartNextWrite();
    void FinishWrite();
    // Logs the failures of a commit or recovery, those of each file once; false when it has failed as a whole.
    bool Report(const std::vector<SaveJournal::Failure>& failures);

    std::deque<SaveQueueElement> saveQueue;
    std::set<std::string, std::less<>> keptBackups;
    std::set<std::string, std::less<>> leftAlone;
    std::set<std::string, std::less<>> unwritten; // held by the journal, their failure logged
    std::shared_ptr<Write> currentWrite;          // shared with the worker, which may outlive the application
    static constexpr int HOLD_LIMIT = 600;

    bool inBackground = false;
    int heldFrames = -1; // none while not held
    bool recovered = false;
};

} // namespace Internal
