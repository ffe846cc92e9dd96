// The base of the pop-ups that bring good news with a short performance. A press skips the performance while it plays,
// and closes the pop-up afterwards.
#pragma once

#include "game/menus/shell/stackable_ui_element.h"

class Announcement : public StackableUiElement {
public:
    void Describe(Fields& fields) override;
    void OnBackgroundPressed() override { OnClosePressed(); }

    void OnClosePressed();

protected:
    virtual void Close() = 0;

    // Hides the prompt, and plays the performance from its start.
    void Begin(Routine performance);
    // Real seconds, cut short by a skip or by closing.
    Routine Pause(float seconds);
    void ShowPrompt();

    bool isPlayingAnimation = false;
    bool animationSkipped = false;
    bool closed = false;

private:
    Ref<CanvasGroup> continueText;
};
