// Ways from the home screen of Device::PlayedProfile to each kind of screen, as playtest scripts.
#pragma once

#include "tests/game/reliability/device.h"

// Launches, taps through the pop-ups, and leaves a run that was waiting, until the home screen shows.
inline void LaunchToHome(Device& device) {
    device.Launch();
    for (int attempt = 0; attempt < 3 && (device.FindWayOut(), !device.IsAtHome()); ++attempt) {
        device.TryPress("PauseButton");
        device.TryPress("HomeButton");
        device.TryPress("QuitButton");
    }
    if (!device.IsAtHome()) device.Fail("the home screen never showed");
}

struct ScreenWay {
    const char* name;
    const char* script;
};

inline constexpr ScreenWay SCREEN_WAYS[] = {
    {"Home", ""},
    {"Chapters", "tap ChaptersButton\nwait 1"},
    {"ChapterChests", "tap ChapterChestButton\nwait 1"},
    {"Settings", "tap SettingsButton\nwait 1"},
    {"Evolve", "tap EvolveButton\nwait 1"},
    {"Challenges", "tap TrialsButton\nwait 1"},
    {"ChallengeInfo", "tap TrialsButton\nwait 1\ntap 0/Unlocked/Challenges/Buttons/Easy\nwait 1"},
    {"Run", "start CHAPTER 1\nwait 2"},
    {"Pause", "start CHAPTER 1\nwait 2\ntap PauseButton\nwait 1"},
    {"LevelUp", "start CHAPTER 1\nwait 2\ncheat xp 1000\nwait 1"},
    {"Revive", "start CHAPTER 1\nwait 2\ncheat death\nwait 1"},
    {"Defeat", "start CHAPTER 1\nwait 2\ncheat death\nwait 15"},
    {"Victory", "start CHAPTER 1\nwait 2\ncheat win\nwait 3"},
};
