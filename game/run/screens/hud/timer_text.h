// The run's clock, in minutes and seconds, written into the text on its own object.
#pragma once

#include "framework/core/ui/ui_element.h"

class TimerText final : public UiElement {
public:
    void OnShow() override;

private:
    void Start() override;
    void UpdateTimer(float seconds);
};
