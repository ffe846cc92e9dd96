// Numbers the play sessions. Each launch opens one, and so does a return after 90 s or more in the background.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <optional>

class SessionManager final : public Component, public Singleton<SessionManager> {
public:
    // Counted over the installation; 0 before the first.
    int GetSession() const { return sessionNum; }
    void NewSessionStarted();

private:
    void Start() override;
    void OnAppPause(bool paused) override;
    void OnInit();
    void OnSessionStart() const;
    void InitFirstTime();
    void Load();
    void Save() const;

    std::optional<double> pauseTime; // real time at which the app left, while it is away
    bool firstSessionSent = false;
    int sessionNum = 0;
};
