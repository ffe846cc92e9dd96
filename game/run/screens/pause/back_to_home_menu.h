// Asks before a run is left, since that forfeits its rewards.
#pragma once

#include "framework/core/ui/ui_element.h"

class BackToHomeMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnResumePressed();
    void OnQuitPressed();
};
