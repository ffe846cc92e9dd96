// Asks players of old versions to update. It remembers the last required and recommended versions that remote values
// have named, and compares them with the game's own when a launch begins in the menus.
#pragma once

#include "engine/scene/component.h"

#include <string>

class AppUpdateManager final : public Component {
public:
    static constexpr const char* SAVE_FILE_NAME = "app-update.bin";
    static constexpr int SAVE_FILE_VERSION = 0;
    static constexpr const char* REQUIRED_VERSION_REMOTE_CONFIG_KEY = "required-version";
    static constexpr const char* RECOMMENDED_VERSION_REMOTE_CONFIG_KEY = "recom-version";
    static constexpr const char* QUERIED_VERSION_EMPTY_VALUE = ""; // no version is known

    // Compares the dotted numbers as far as both go. One that is no number logs an error and gives false.
    static bool IsHigherThanAppVersion(std::string_view version);

private:
    void Start() override;
    void Init();
    void OnRemoteConfigReceived();
    void OnUiInit();
    void Load();
    void InitFirstTime();
    void Save() const;

    bool firstUiInit = true; // this launch's check is still to come
    // The remote values as last received, kept for the launches that receive none.
    struct QueriedVersions {
        std::string required = QUERIED_VERSION_EMPTY_VALUE;
        std::string recommended = QUERIED_VERSION_EMPTY_VALUE;
    };
    QueriedVersions queried;
};
