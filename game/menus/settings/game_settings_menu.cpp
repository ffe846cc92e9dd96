/*
 * Adds the sign-in button's row and the developer console to the common settings screen.
 */
#include "game/menus/settings/game_settings_menu.h"

#include "engine/assets/fields.h"
#include "game/data/devtools/developer_access.h"
#include "game/menus/settings/sign_in_button.h"

REGISTER_COMPONENT(GameSettingsMenu);

void GameSettingsMenu::Describe(Fields& fields) {
    SettingsScreen::Describe(fields);
    fields.Bind("signInButton", signInButton);
}

void GameSettingsMenu::ShowOwnRows() {
    // True, because a sign-in or cloud load may already be running when the screen opens.
    signInButton->Refresh(true);
}

// Only a development launch has a console to show.
void GameSettingsMenu::OpenConsole() {
    DeveloperAccess::Get().ShowConsole();
}
