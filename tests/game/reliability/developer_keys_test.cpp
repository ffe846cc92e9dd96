// In a development build every developer key may be pressed on any screen, in any order.
#include "tests/game/reliability/device.h"

#include <gmock/gmock.h>

namespace {

// Each key that a development build binds, and the keys that cheats and consoles listen to.
constexpr const char* KEYS[] = {"Up", "Right",  "X",     "Z",         "X", "Z", "C", "C",         "M",
                                "M",  "Period", "Slash", "Backslash", "U", "U", "R", "Backquote", "Escape"};

struct Screen {
    const char* name;
    const char* script; // from the home screen
};

class DeveloperKeysTest : public testing::TestWithParam<Screen> {};

TEST_P(DeveloperKeysTest, WorkOnEveryScreen) {
    Device device(3, Device::PlayedProfile());
    device.playtest.options.development = true;
    device.Launch();
    device.FindWayOut();
    device.Run(GetParam().script);
    for (const char* key : KEYS) {
        device.Run(std::string("key ") + key);
        device.playtest.RunFor(0.3);
    }
    device.playtest.RunFor(2);
    for (const auto& error : device.playtest.host.errors) ADD_FAILURE() << error.message;
    device.FindWayOut();
    device.RequirePlayable();
}

constexpr Screen SCREENS[] = {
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

INSTANTIATE_TEST_SUITE_P(All, DeveloperKeysTest, testing::ValuesIn(SCREENS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
