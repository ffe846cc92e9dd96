// The player's social actions. One runs at a time; a request that comes meanwhile is dropped.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <functional>
#include <string>

class SocialManager final : public Component, public Singleton<SocialManager> {
public:
    // Share the game with its icon, or with a fresh screenshot.
    void ShareSimple();
    void ShareScreenshot();
    // Opens the game's profile in the network's app or, failing that, on the web.
    void OpenInstagram(std::function<void()> callback = {});

    static std::string GetShareTitle();
    static std::string GetShareSubject();
    static std::string GetShareText();

private:
    void OnAppPause(bool paused) override;
    Routine RunAlone(void (*report)(), Routine action);
    Routine ShareIcon();
    Routine ShareScreen();
    Routine OpenProfile(std::function<void()> callback);

    bool inProgress = false;
    bool gameLostFocus = false; // since the action started
};
