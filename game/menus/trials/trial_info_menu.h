// Describes one trial and its reward, and starts it.
#pragma once

#include "framework/core/ui/ui_element.h"
#include "game/data/ui/trial_ui_data.h"

class TrialInfoMenu final : public UiElement, public ShownWith<TrialUiData> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const TrialUiData& data) override;
    void OnStartPressed();
    void OnClosePressed();

private:
    TrialUiData trialUiData;
};
