// What every settings screen does: three switches that flip the stored preferences, a button that steps through the
// enabled languages, a hidden button that opens the developer console at its fifth press, and closing through the UI
// command "HideSettingsMenu". A screen adds its own rows through the two hooks.
//
// Each switch flips its own look on a press, and its handler here flips the preference; the two stay in step because
// every show sets the switches from the stored values.
#pragma once

#include "framework/core/ui/ui_element.h"

class ToggleButton;

class SettingsScreen : public UiElement {
public:
    static constexpr float VIBRATION_DELAY = 0.1f;  // seconds of game time before the test vibration
    static constexpr float RESCHEDULE_DELAY = 0.2f; // real seconds after the last flip of the notifications
    static constexpr int PRESSES_FOR_CONSOLE = 5;

    void Describe(Fields& fields) override;
    void OnShow() final;
    bool HandleBackButton() final;

    void OnSoundButtonPressed();
    void OnVibrationButtonPressed();
    void OnNotificationsButtonPressed();
    void OnLanguageButtonPressed();
    void OnConsoleButtonPressed();
    void OnCloseClicked();

protected:
    // After the switches and the language are set, and before the visit is recorded.
    virtual void ShowOwnRows() {}
    // Opens the developer console, where there is one and it is closed.
    virtual void OpenConsole() = 0;

private:
    void UpdateLanguageButton();
    Routine VibrateAfterDelay();
    Routine RescheduleNotifications();

    Ref<ToggleButton> soundButton;
    Ref<ToggleButton> vibrationButton;
    Ref<ToggleButton> notificationsButton;
    Ref<SceneObject> languageButton;
    int consoleButtonPressCount = 0; // never reset, so every press after the fifth opens it again
};
