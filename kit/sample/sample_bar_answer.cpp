/*
 * Turns a press into the main UI manager's "ShowMessage" command, with localized text.
 */
#include "kit/sample/sample_bar_answer.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/ui_manager_base.h"

REGISTER_COMPONENT(SampleBarAnswer);

void SampleBarAnswer::Describe(Fields& fields) {
    fields.Reference("message", message, "text");
}

void SampleBarAnswer::OnPointerClick(const PointerEvent&) {
    // The press does not come through the button, so whether the button is enabled must be checked
    // here.
    if (message.empty() || !Object().Get<Button>().IsInteractable()) return;
    // Split at the first slash: "Menu/shop" gives table "Menu" and key "shop".
    const size_t slash = message.find('/');
    const std::string fallback = Object().Get<Text>("Label").GetText();
    UiManagerBase::Main().Invoke("ShowMessage", LocalizationUtils::GetLocalizedString(
                                                    message.substr(0, slash), message.substr(slash + 1), fallback));
}
