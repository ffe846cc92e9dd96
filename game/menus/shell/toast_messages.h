// A short notice that rises, stays for a moment and fades. Its children are the toasts on screen, and a new one pushes
// the others out. UiManager::ShowToastMessage is the way in.
#pragma once

#include "engine/scene/component.h"

#include <string>

class ToastMessages final : public Component {
public:
    // Real seconds
    static constexpr float APPEAR_DURATION = 0.25f;
    static constexpr float STAY_DURATION = 1;
    static constexpr float DISAPPEAR_DURATION = 0.25f;
    static constexpr float FORCE_DISSAPEAR_DURATION = 0.15f;

    void ShowMessage(std::string message);
    void Clear();

private:
    void OnCreate() override;
    Routine Present(std::string message);
};
