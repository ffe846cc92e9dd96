// The ready-made settings screen: the common rows, and a no-ads row that goes when there is no offer to take.
#pragma once

#include "framework/common_ui/settings_screen.h"

class SettingsMenu final : public SettingsScreen {
private:
    void ShowOwnRows() override;
    void OpenConsole() override;
};
