// Writes save files off the main thread, one at a time, in the order in which each was first queued. A file that is
// saved again while it still waits is written once, with its newest content. Nothing queued is ever dropped: on the way
// to the background the queue is finished, and there every save is written at once.
#pragma once

#include "engine/platform/disk.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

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
    // Neither the file nor its backup can be read: nothing is written over either until the next start.
    void LeaveAlone(std::string_view name);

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

    std::deque<SaveQueueElement> saveQueue;
    std::set<std::string, std::less<>> keptBackups;
    std::set<std::string, std::less<>> leftAlone;
    std::shared_ptr<Write> currentWrite; // shared with the worker, which may outlive the application
    bool inBackground = false;
};

} // namespace Internal
