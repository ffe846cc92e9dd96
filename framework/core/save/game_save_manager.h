// Writes save files off the main thread, one at a time, in the order in which each was first queued. A file that is
// saved again while it still waits is written once, with its newest content. Nothing queued is ever dropped: on the way
// to the background the queue is finished, and there every save is written at once.
#pragma once

#include "engine/platform/disk.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <deque>

namespace Internal {

class GameSaveManager final : public Component, public Singleton<GameSaveManager> {
public:
    void Save(std::string_view name, Bytes data);
    // Returns once everything queued is on the disk.
    void Flush();
    // Both forget what is queued and wait for the write under way, so that a deleted file does not come back.
    void Discard(std::string_view name);
    void DiscardAll();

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
    std::shared_ptr<Write> currentWrite; // shared with the worker, which may outlive the application
    bool inBackground = false;
};

} // namespace Internal
