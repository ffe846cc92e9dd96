// Pages through the chapters, one planet at a time, and makes an unlocked one the current chapter.
#pragma once

#include "framework/core/ui/ui_element.h"

class Text;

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

    Ref<Text> title;
    Ref<Text> levelDescription;
    Ref<SceneObject> claimButton; // selects the chapter
    Ref<Text> claimDescription;   // says, in its place, what unlocks the chapter
    Ref<SceneObject> leftButton;
    Ref<SceneObject> rightButton;
    Ref<SceneObject> lockIcon;
    int selectedLevelNumber = 1; // the chapter on display
};
