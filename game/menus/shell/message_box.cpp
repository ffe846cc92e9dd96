/*
 * Shows one text until the bound Hide action or the back button closes it; both take the same way
 * out through the main UI manager.
 */
#include "game/menus/shell/message_box.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/ui/ui_manager_base.h"

REGISTER_COMPONENT(MessageBox);

void MessageBox::Describe(Fields& fields) {
    fields.Action("Hide", this, &MessageBox::Hide);
}

bool MessageBox::HandleBackButton() {
    Hide();
    return true;
}

void MessageBox::ShowMessage(std::string message) {
    Object().Get<Text>("Box/Text").SetText(std::move(message));
}

void MessageBox::Hide() {
    UiManagerBase::Main().Hide(*this, false, true);
}
