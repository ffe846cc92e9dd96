// A pooled button ("trial-button-ui") that stands for one trial by itself, outside the rows of the challenges tab.
#pragma once

#include "engine/core/color.h"
#include "framework/core/pools/reusable_object.h"
#include "game/data/ui/trial_ui_data.h"

#include <array>

class TrialButton final : public ReusableObject {
public:
    void Describe(Fields& fields) override;
    void Init(const TrialUiData& data);

private:
    void OnPressed();

    std::array<Color, 3> difficultyColors; // from the easiest
    TrialUiData trialData;
};
