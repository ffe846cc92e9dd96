// A local service's screen that covers the game, one of its kind at a time. While it shows it keeps every key and pad
// press from the game, and the back key (Escape, or the pad's east button) dismisses it as the screen itself would.
#pragma once

#include "engine/core/app_static.h"
#include "engine/input/input_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// `Screen` derives from it and has a `Dismiss()` that the base can call.
template <class Screen>
class CoverScreen : public Component {
public:
    static bool IsShowing() { return static_cast<bool>(*showing); }
    // Before the game sees the frame's input.
    static void TakeKeys(InputState& input) {
        if (!IsShowing()) return;
        if (input.WasPressed(Key::ESCAPE) || input.WasPressed(PadButton::EAST)) (*showing)->Dismiss();
        input.DropKeysAndPad();
    }

protected:
    void Show() { *showing = Self(); }
    // Takes it off the screen, and the next of its kind may show.
    void Hide() {
        if (*showing == Self()) *showing = {};
        Object().SetActive(false);
        Object().Destroy();
    }

private:
    Screen* Self() { return static_cast<Screen*>(this); }

    inline static AppStatic<Ref<Screen>> showing;
};
