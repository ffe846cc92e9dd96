// The player's settings. They live in the platform's key-value store, apart from game progress and the cloud copy.
// Every change is reported to analytics and written at once.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string>
#include <string_view>

class Preferences final : public Component, public Singleton<Preferences> {
public:
    static constexpr std::string_view LOCALE_KEY = "selected-locale";
    static constexpr std::string_view SOUND_KEY = "sound";
    static constexpr std::string_view MUSIC_KEY = "music";
    static constexpr std::string_view NOTIFICATIONS_KEY = "notifications";
    static constexpr std::string_view VIBRATION_KEY = "vibration";

    // A locale code such as "en".
    static const std::string& GetLocale();
    static void SetLocale(const std::string& locale);

    // Reading a switch before the loading step is an error, and gives false.
    static bool IsSoundOn();
    static bool IsMusicOn();
    static bool IsVibrationOn();
    static bool AreNotificationsOn();

    static void SetSound(bool on);
    static void SetMusic(bool on);
    static void SetVibration(bool on);
    static void SetNotifications(bool on);

    // Whether preferences were ever saved on this device.
    static bool IsInitialized();
    // Puts the defaults into the store, without flushing it or changing the loaded values.
    static void ResetData();

    // The store itself. An absent key loads as empty, false or 0.
    static void SaveString(std::string_view key, std::string_view text);
    static void SaveBool(std::string_view key, bool on);
    static void SaveInt(std::string_view key, int value);
    static std::string LoadString(std::string_view key);
    static bool LoadBool(std::string_view key);
    static int LoadInt(std::string_view key);
    static void Flush();

private:
    struct Switch {
        std::string_view key;
        const char* name; // in analytics and in the log
        bool on = false;
    };

    void Start() override;
    void Init();
    bool Read(const Switch& setting) const;
    void Change(Switch& setting, bool on);
    void Save() const;

    bool initialized = false;
    std::string language;
    Switch sound{SOUND_KEY, "Sound"};
    Switch music{MUSIC_KEY, "Music"};
    Switch notifications{NOTIFICATIONS_KEY, "Notifications"};
    Switch vibration{VIBRATION_KEY, "Vibration"};
};
