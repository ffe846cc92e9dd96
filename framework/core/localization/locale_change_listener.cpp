/*
 * Polls the selected locale's code against a stored copy, so a switch away and back between two
 * updates goes unnoticed.
 */
#include "framework/core/localization/locale_change_listener.h"

#include "engine/assets/string_tables.h"
#include "framework/core/events/event_manager.h"

REGISTER_COMPONENT(LocaleChangeListener);

const std::string& LocaleChangeListener::GetCurrentLocaleCode() {
    return StringTables::SelectedLocale().code;
}

void LocaleChangeListener::Start() {
    // The locale at start counts as known and raises no event.
    lastLocaleCode = GetCurrentLocaleCode();
}

void LocaleChangeListener::Update() {
    if (lastLocaleCode == GetCurrentLocaleCode()) return;
    lastLocaleCode = GetCurrentLocaleCode();
    EventManager::Call<Events::Localization::LocaleChanged>();
}
