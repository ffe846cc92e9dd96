/*
 * Ties the settings controls to the stored preferences. OnShow copies the stored values into the
 * switches; from then on a press changes the preference first and then acts on the new value, by a
 * click, a test vibration or a delayed reschedule. The routines belong to the component, so
 * stopping them all in one handler also ends what another handler started.
 */
#include "framework/common_ui/settings_screen.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/audio/vibration_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/ui/widgets/toggle_button.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/notifications/notification_manager.h"

#include <algorithm>

void SettingsScreen::Describe(Fields& fields) {
    UiElement::Describe(fields);
    fields.Bind("soundButton", soundButton);
    fields.Bind("vibrationButton", vibrationButton);
    fields.Bind("notificationsButton", notificationsButton);
    fields.Bind("languageButton", languageButton);
    fields.Action("OnSoundButtonPressed", this, &SettingsScreen::OnSoundButtonPressed);
    fields.Action("OnVibrationButtonPressed", this, &SettingsScreen::OnVibrationButtonPressed);
    fields.Action("OnNotificationsButtonPressed", this, &SettingsScreen::OnNotificationsButtonPressed);
    fields.Action("OnLanguageButtonPressed", this, &SettingsScreen::OnLanguageButtonPressed);
    fields.Action("OnConsoleButtonPressed", this, &SettingsScreen::OnConsoleButtonPressed);
    fields.Action("OnCloseClicked", this, &SettingsScreen::OnCloseClicked);
    // A tap on the background counts as a press on close.
    fields.Action("OnBackgroundPressed", this, &SettingsScreen::OnCloseClicked);
}

void SettingsScreen::OnShow() {
    soundButton->SetState(Preferences::IsSoundOn());
    vibrationButton->SetState(Preferences::IsVibrationOn());
    notificationsButton->SetState(Preferences::AreNotificationsOn());
    UpdateLanguageButton();
    ShowOwnRows();
    Journey::Send("SettingsMenu");
}

bool SettingsScreen::HandleBackButton() {
    OnCloseClicked();
    return true;
}

void SettingsScreen::OnSoundButtonPressed() {
    Preferences::SetSound(!Preferences::IsSoundOn());
    // Read again after the flip, so the click is heard when sound goes on and not when it goes
    // off.
    if (Preferences::IsSoundOn()) AudioManager::Sfx().Play("click");
}

void SettingsScreen::OnVibrationButtonPressed() {
    Preferences::SetVibration(!Preferences::IsVibrationOn());
    if (Preferences::IsVibrationOn()) StartRoutine(VibrateAfterDelay());
}

// Stops the test vibration too, so that at most one reschedule is ever pending.
void SettingsScreen::OnNotificationsButtonPressed() {
    Preferences::SetNotifications(!Preferences::AreNotificationsOn());
    StopAllRoutines();
    StartRoutine(RescheduleNotifications());
}

// After the last language comes the first, and so it does after a stored one that is no longer enabled.
void SettingsScreen::OnLanguageButtonPressed() {
    const std::vector<StringTables::Locale> locales = App::GetEnabledLocales();
    // With one language or none there is nothing to step to, and begin() of an empty list must not
    // be dereferenced below.
    if (locales.size() <= 1) return;
    auto next = std::ranges::find(locales, Preferences::GetLocale(), &StringTables::Locale::code);
    // With three locales, the first leads to the second; the third moves to the end and wraps to
    // the first. A code that is not found is already at the end and must not be advanced.
    if (next != locales.end()) ++next;
    if (next == locales.end()) next = locales.begin();
    Preferences::SetLocale(next->code);
    UpdateLanguageButton();
}

void SettingsScreen::OnConsoleButtonPressed() {
    // Counted before the comparison, so the fifth press itself opens the console.
    if (++consoleButtonPressCount >= PRESSES_FOR_CONSOLE) OpenConsole();
}

void SettingsScreen::OnCloseClicked() {
    UiManagerBase::Main().Invoke("HideSettingsMenu");
}

void SettingsScreen::UpdateLanguageButton() {
    languageButton->Get<Text>("Text").SetText(StringTables::SelectedLocale().nativeName);
}

Routine SettingsScreen::VibrateAfterDelay() {
    co_await Seconds(VIBRATION_DELAY);
    // The preference may have been turned off again during the delay.
    if (Preferences::IsVibrationOn()) VibrationManager::Medium();
}

Routine SettingsScreen::RescheduleNotifications() {
    co_await RealSeconds(RESCHEDULE_DELAY);
    NotificationManager::OnPreferenceChanged();
}
