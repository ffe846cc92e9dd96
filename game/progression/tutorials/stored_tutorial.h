// A tutorial that is nothing but a stored step number. Each restart of the scene begins at the stored step, and each
// frame may move on from it; those moves are not saved. The shop's and the evolve tree's share one file, and neither
// shows anything: the tutorials that the player sees are UiTutorialManager's.
#pragma once

#include "engine/scene/component.h"

#include <optional>

class StoredTutorial : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "tutorialshop.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr int STATE_COUNT = 4;

    int GetStateEnumNumber() const { return state; }
    // Nothing until the game scene has started.
    std::optional<int> GetCurrentState() const { return currentState; }
    void Save(int newState);

    void Start() override;
    void Update() override;

protected:
    // The step for the next frame.
    virtual int DoState(int step) const { return step; }

private:
    void Load();

    int state = 0;
    std::optional<int> currentState;
};
