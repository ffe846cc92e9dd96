// The sample's UI manager. It answers the commands that the ready-made screens and the ad manager send, shows the start
// menu at every start of the game scene, plays a bonus round at each tap to start, and offers the back key to the
// shown screens. kit/data/scenes/sample/interface.xml lists what is on its canvas.
#pragma once

#include "framework/core/lifecycle/singleton.h"
#include "framework/core/ui/ui_manager_base.h"

#include <string>

class SampleUiManager final : public UiManagerBase, public Singleton<SampleUiManager> {
public:
    static constexpr float START_MENU_DELAY = 0.5f; // real seconds before the start menu's bar slides in
    static constexpr int MIN_ROUND_GEMS = 8;
    static constexpr int MAX_ROUND_GEMS = 20;

    void Describe(Fields& fields) override;

    // The commands, by the names that the screens invoke.
    void ShowMessage(std::string message);
    void OnAdRequested();
    void OnAdRequestOver();
    void ShowSettingsMenu();
    void HideSettingsMenu();
    void ShowShop();
    void HideShop();
    // The leaderboard, filled afresh and climbing to the player's new rank every time.
    void ShowChallengesMenu();

    // Offers the back key to the shown screens, the newest first. False when none takes it.
    bool HandleBackButtonPress();

private:
    void Init() override;
    void Update() override;
    void OnCoreInit();
    void PlayBonusRound();

    bool roundPlayed = false; // in this launch
    bool rateOffered = false; // in this launch
};
