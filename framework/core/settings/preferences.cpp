/*
 * Keeps the settings in memory and mirrors them in the key-value store as text. Start queues Init,
 * which fills an unused store with defaults, loads the values and selects the language. After that
 * the getters answer from memory, while a setter changes the loaded value, writes the whole set
 * and flushes it.
 */
#include "framework/core/settings/preferences.h"

#include "engine/app/engine.h"
#include "engine/assets/string_tables.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/logging/v_debug.h"
#include "framework/services/analytics/analytics.h"

namespace {

constexpr std::uint32_t LOADING_PRIORITY = ResourceManager::HIGHEST_PRIORITY - 1;

KeyValueStore& Store() {
    return Engine::GetHost().GetKeyValueStore();
}

// Stays at "en" when the look-up fails.
std::string SelectedLocaleCode() {
    std::string code = "en";
    Log::Guard([&] { code = StringTables::SelectedLocale().code; });
    return code;
}

} // namespace

REGISTER_COMPONENT(Preferences);

void Preferences::Start() {
    ResourceManager::AddToLoadingQueue(this, &Preferences::Init, LOADING_PRIORITY);
}

void Preferences::Init() {
    if (!IsInitialized()) {
        ResetData();
        // ResetData leaves the flushing to its caller.
        Flush();
    }
    language = LoadString(LOCALE_KEY);
    // The defaults come in as a full set or not at all: a single missing switch loads as off, not
    // as its default of on.
    for (Switch* setting : {&sound, &music, &notifications, &vibration}) setting->on = LoadBool(setting->key);
    initialized = true;
    StringTables::SelectLocale(language);
}

const std::string& Preferences::GetLocale() {
    return Instance().language;
}

void Preferences::SetLocale(const std::string& locale) {
    StringTables::SelectLocale(locale);
    // Compared before language is overwritten, so choosing the same locale again is not reported.
    if (locale != GetLocale()) Analytics::SendPreferenceChange("Language", locale);
    Instance().language = locale;
    Instance().Save();
}

bool Preferences::IsSoundOn() {
    return Instance().Read(Instance().sound);
}

bool Preferences::IsMusicOn() {
    return Instance().Read(Instance().music);
}

bool Preferences::IsVibrationOn() {
    return Instance().Read(Instance().vibration);
}

bool Preferences::AreNotificationsOn() {
    return Instance().Read(Instance().notifications);
}

void Preferences::SetSound(bool on) {
    Instance().Change(Instance().sound, on);
}

void Preferences::SetMusic(bool on) {
    Instance().Change(Instance().music, on);
}

void Preferences::SetVibration(bool on) {
    Instance().Change(Instance().vibration, on);
}

void Preferences::SetNotifications(bool on) {
    Instance().Change(Instance().notifications, on);
}

// The error does not stop the call: it still gives the current value, which is false until
// something sets it.
bool Preferences::Read(const Switch& setting) const {
    if (!initialized)
        VDebug::LogError(Format("Tried to access {0} state before preferences were initialized", setting.name));
    return setting.on;
}

// Unlike SetLocale, reports to analytics even when the value stays the same.
void Preferences::Change(Switch& setting, bool on) {
    Analytics::SendPreferenceChange(setting.name, on);
    setting.on = on;
    Save();
}

// Writes all five keys, not just the changed one, so Init must have loaded them first: before it
// the language is empty and the switches are off.
void Preferences::Save() const {
    SaveString(LOCALE_KEY, language);
    for (const Switch* setting : {&sound, &music, &notifications, &vibration}) SaveBool(setting->key, setting->on);
    Flush();
}

// ResetData and Save both write the vibration key last, so its presence means that the others were
// set before it. Keep it last in both lists.
bool Preferences::IsInitialized() {
    return Store().Get(VIBRATION_KEY).has_value();
}

void Preferences::ResetData() {
    SaveString(LOCALE_KEY, SelectedLocaleCode());
    for (const std::string_view key : {SOUND_KEY, MUSIC_KEY, NOTIFICATIONS_KEY, VIBRATION_KEY}) SaveBool(key, true);
}

void Preferences::SaveString(std::string_view key, std::string_view text) {
    Store().Set(key, std::string(text));
}

void Preferences::SaveBool(std::string_view key, bool on) {
    SaveInt(key, on ? 1 : 0);
}

void Preferences::SaveInt(std::string_view key, int value) {
    SaveString(key, std::to_string(value));
}

std::string Preferences::LoadString(std::string_view key) {
    return Store().Get(key).value_or("");
}

// Just 1 counts as on; a stored "2" gives false.
bool Preferences::LoadBool(std::string_view key) {
    return LoadInt(key) == 1;
}

int Preferences::LoadInt(std::string_view key) {
    return Strings::ParseInt(LoadString(key)).value_or(0);
}

void Preferences::Flush() {
    Log::Guard([] { Store().Save(); });
}
