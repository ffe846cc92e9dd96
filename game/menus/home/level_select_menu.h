// Pages through the chapters, one planet at a time, and makes an unlocked one the current chapter.
#pragma once

#include "framework/core/ui/ui_element.h"

class LevelSelectMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    // Stops at the first and the last chapter.
    void ChangeLevelNumber(int delta);
    void OnSelectPressed();
    void OnClosePressed();

private:
    void UpdateTransitionButtons();
    void UpdateLevel();

    int selectedLevelNumber = 1; // the chapter on display
};
