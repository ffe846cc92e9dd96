/*
 * Tells the player of an app update, as a demand or as an offer. The flag given to OnShow picks
 * the text and decides whether the decline button is there. Either button closes the dialog, and
 * the accepting one opens the store page first.
 */
#include "game/menus/popups/app_update_dialog.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/utils/os.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(AppUpdateDialog);

void AppUpdateDialog::Describe(Fields& fields) {
    fields.Action("OnAcceptPressed", this, &AppUpdateDialog::OnAcceptPressed);
    fields.Action("OnDeclinePressed", this, &AppUpdateDialog::OnDeclinePressed);
}

void AppUpdateDialog::OnShow(const bool& required) {
    const char* key = required ? "app-update.important" : "app-update.optional";
    const char* fallback = required ? "An important update is available. Head over to the store to download it."
                                    : "An update is available. Head over to the store to download it.";
    Object().Get<Text>("Panel/Text").SetText(LocalizationUtils::GetLocalizedString("SecondaryMenus", key, fallback));
    // Set at each show, in both directions, so that a dialog shown earlier for a required update
    // gets its button back for an optional one.
    Object().Child("Panel/Buttons/DeclineButton").SetActive(!required);
}

void AppUpdateDialog::OnAcceptPressed() {
    OS::OpenStorePage();
    UiManager::Instance().Hide(*this, true, true);
}

void AppUpdateDialog::OnDeclinePressed() {
    UiManager::Instance().Hide(*this, true, true);
}
