// In a development build every developer key may be pressed on any screen, in any order.
#include "tests/game/reliability/device.h"
#include "tests/game/reliability/screens.h"

#include <gmock/gmock.h>

namespace {

// Each key that a development build binds, and the keys that cheats and consoles listen to.
constexpr const char* KEYS[] = {"Up", "Right",  "X",     "Z",         "X", "Z", "C", "C",         "M",
                                "M",  "Period", "Slash", "Backslash", "U", "U", "R", "Backquote", "Escape"};

class DeveloperKeysTest : public testing::TestWithParam<ScreenWay> {};

TEST_P(DeveloperKeysTest, WorkOnEveryScreen) {
    Device device(3, Device::PlayedProfile());
    device.playtest.options.development = true;
    LaunchToHome(device);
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

INSTANTIATE_TEST_SUITE_P(All, DeveloperKeysTest, testing::ValuesIn(SCREEN_WAYS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
