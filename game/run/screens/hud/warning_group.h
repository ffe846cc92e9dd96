// The banner that announces a big wave or a boss, with an alarm and a red pulse round the screen. It waits, unseen,
// while a screen such as the level-up choice holds the run.
#pragma once

#include "framework/core/ui/ui_element.h"

#include <string>

class Text;

struct WarningData {
    std::string text;
    float duration = 0; // seconds of game time
};

class WarningGroup final : public UiElement, public ShownWith<WarningData> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const WarningData& data) override;

private:
    void LateUpdate() override;
    void Show(std::string text, float duration);
    void Hide();
    void StopEffects();
    Routine PlayAlarmSound();

    Ref<Text> warningText;
    Ref<CanvasGroup> vignette;
    Ref<CanvasGroup> content; // hidden while a screen holds the run, whose pause also holds the banner's timer
};
