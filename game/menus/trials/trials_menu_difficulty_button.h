// One difficulty of one chapter on the challenges tab. It has a child for each of its states, and shows one of them.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/trial_ui_data.h"

#include <optional>

class TrialsMenuDifficultyButton final : public Component {
public:
    enum class State { FINISHED = 0, CLAIMABLE = 1, UNLOCKED = 2, LOCKED = 3 };

    void Describe(Fields& fields) override;
    // `difficulty` counts from 0. `data` is null while the whole chapter is locked.
    void Init(int difficulty, const TrialUiData* data);

private:
    State GetState() const;
    void OnPressed();

    std::optional<TrialUiData> trial;
};
