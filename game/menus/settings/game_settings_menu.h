// The settings screen, reached from the menus and from a paused run. It only reads and flips the preferences.
#pragma once

#include "framework/core/ui/ui_element.h"

class SignInButton;
class ToggleButton;

class GameSettingsMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    bool HandleBackButton() override;

private:
    void OnSoundButtonPressed();
    void OnVibrationButtonPressed();
    void OnNotificationsButtonPressed();
    void OnLanguageButtonPressed();
    void OnConsoleButtonPressed();
    void OnCloseClicked();
    void UpdateLanguageButton();
    Routine PulseVibration();
    Routine RescheduleNotifications();

    Ref<ToggleButton> soundButton;
    Ref<ToggleButton> vibrationButton;
    Ref<ToggleButton> notificationsButton;
    Ref<SceneObject> languageButton;
    Ref<SignInButton> signInButton;
    int consoleButtonPressCount = 0;
};
