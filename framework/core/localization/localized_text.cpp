/*
 * Translates the key into the Text beside it while the fields load, again on creation and then at
 * each change of locale.
 */
#include "framework/core/localization/localized_text.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"

REGISTER_COMPONENT(LocalizedText);

void LocalizedText::Describe(Fields& fields) {
    // Already while loading, so that a screen which is drawn without running shows its labels.
    if (fields.Reference("key", key, "text") && !key.empty()) Translate();
}

void LocalizedText::OnCreate() {
    if (key.empty()) return;
    Translate();
    EventManager::AddListener<Events::Localization::LocaleChanged>(this, &LocalizedText::Translate);
}

void LocalizedText::Translate() {
    // "InGame/paused" gives table "InGame" and entry "paused". Without a slash, npos + 1 wraps to
    // 0 and the whole key serves as both.
    const size_t slash = key.find('/');
    Text& text = Object().Get<Text>();
    // The present text is the fallback, so a missing entry leaves it unchanged.
    text.SetText(LocalizationUtils::GetLocalizedString(key.substr(0, slash), key.substr(slash + 1), text.GetText()));
}
