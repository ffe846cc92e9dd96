#include "game/menus/settings/game_settings_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/audio/vibration_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/settings/preferences.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/ui/widgets/toggle_button.h"
#include "framework/services/funnels/journey.h"
#include "framework/services/notifications/notification_manager.h"
#include "game/data/devtools/developer_access.h"
#include "game/menus/settings/sign_in_button.h"

REGISTER_COMPONENT(GameSettingsMenu);

namespace {

constexpr float VIBRATION_DELAY = 0.1f;  // seconds of game time
constexpr float RESCHEDULE_DELAY = 0.2f; // real seconds after the last flip
constexpr int PRESSES_FOR_CONSOLE = 5;

} // namespace

void GameSettingsMenu::Describe(Fields& fields) {
    fields.Bind("soundButton", soundButton);
    fields.Bind("vibrationButton", vibrationButton);
    fields.Bind("notificationsButton", notificationsButton);
    fields.Bind("languageButton", languageButton);
    fields.Bind("signInButton", signInButton);
    fields.Action("OnSoundButtonPressed", this, &GameSettingsMenu::OnSoundButtonPressed);
    fields.Action("OnVibrationButtonPressed", this, &GameSettingsMenu::OnVibrationButtonPressed);
    fields.Action("OnNotificationsButtonPressed", this, &GameSettingsMenu::OnNotificationsButtonPressed);
    fields.Action("OnLanguageButtonPressed", this, &GameSettingsMenu::OnLanguageButtonPressed);
    fields.Action("OnConsoleButtonPressed", this, &GameSettingsMenu::OnConsoleButtonPressed);
    fields.Action("OnCloseClicked", this, &GameSettingsMenu::OnCloseClicked);
    fields.Action("OnBackgroundPressed", this, &GameSettingsMenu::OnCloseClicked);
}

void GameSettingsMenu::OnShow() {
    soundButton->SetState(Preferences::IsSoundOn());
    vibrationButton->SetState(Preferences::IsVibrationOn());
    notificationsButton->SetState(Preferences::AreNotificationsOn());
    UpdateLanguageButton();
    signInButton->Refresh(true);
    Journey::Send("SettingsMenu");
}

bool GameSettingsMenu::HandleBackButton() {
    OnCloseClicked();
    return true;
}

void GameSettingsMenu::OnSoundButtonPressed() {
    Preferences::SetSound(!Preferences::IsSoundOn());
    if (Preferences::IsSoundOn()) AudioManager::Sfx().Play("click");
}

void GameSettingsMenu::OnVibrationButtonPressed() {
    Preferences::SetVibration(!Preferences::IsVibrationOn());
    if (Preferences::IsVibrationOn()) StartRoutine(PulseVibration());
}

void GameSettingsMenu::OnNotificationsButtonPressed() {
    Preferences::SetNotifications(!Preferences::AreNotificationsOn());
    StopAllRoutines();
    StartRoutine(RescheduleNotifications());
}

void GameSettingsMenu::OnLanguageButtonPressed() {
    const std::vector<StringTables::Locale> locales = App::GetEnabledLocales();
    if (locales.size() <= 1) return;
    auto next = std::ranges::find(locales, Preferences::GetLocale(), &StringTables::Locale::code);
    if (next != locales.end()) ++next;
    if (next == locales.end()) next = locales.begin();
    Preferences::SetLocale(next->code);
    UpdateLanguageButton();
}

// Only a development launch has a console to show.
void GameSettingsMenu::OnConsoleButtonPressed() {
    if (++consoleButtonPressCount >= PRESSES_FOR_CONSOLE) DeveloperAccess::Get().ShowConsole();
}

void GameSettingsMenu::OnCloseClicked() {
    UiManagerBase::Main().Invoke("HideSettingsMenu");
}

void GameSettingsMenu::UpdateLanguageButton() {
    languageButton->Get<Text>("Text").SetText(StringTables::SelectedLocale().nativeName);
}

Routine GameSettingsMenu::PulseVibration() {
    co_await Seconds(VIBRATION_DELAY);
    if (Preferences::IsVibrationOn()) VibrationManager::Medium();
}

Routine GameSettingsMenu::RescheduleNotifications() {
    co_await RealSeconds(RESCHEDULE_DELAY);
    NotificationManager::OnPreferenceChanged();
}
