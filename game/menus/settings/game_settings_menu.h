// The settings screen, reached from the menus and from a paused run. Besides the common rows it has the cloud save's
// sign-in button.
#pragma once

#include "framework/common_ui/settings_screen.h"

class SignInButton;

class GameSettingsMenu final : public SettingsScreen {
public:
    void Describe(Fields& fields) override;

private:
    void ShowOwnRows() override;
    void OpenConsole() override;

    Ref<SignInButton> signInButton;
};
