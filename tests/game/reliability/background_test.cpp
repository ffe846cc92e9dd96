// The player may leave at any moment of a launch: the game stops where it is, and goes on from there on return.
#include "engine/app/engine.h"
#include "tests/game/reliability/device.h"

#include <gmock/gmock.h>

namespace {

constexpr int LAUNCH_FRAMES = 150; // more than a launch to the home screen or the intro takes
constexpr double AWAY = 60;        // seconds: longer than anything waits for an answer

struct Sweep {
    const char* name;
    bool played;
    int firstFrame;
    int lastFrame;
};

class BackgroundTest : public testing::TestWithParam<Sweep> {};

TEST_P(BackgroundTest, AtAnyFrameOfALaunchLeavesNothingWrong) {
    const Sweep sweep = GetParam();
    for (int frame = sweep.firstFrame; frame <= sweep.lastFrame; ++frame) {
        SCOPED_TRACE(frame);
        Device device(1, sweep.played ? Device::PlayedProfile() : ProfileFiles(), false);
        device.playtest.options.development = true;
        device.playtest.Launch();
        device.playtest.Step(frame);
        Engine::Current().SetInBackground(true);
        device.playtest.RunFor(AWAY);
        Engine::Current().SetInBackground(false);
        ASSERT_TRUE(device.playtest.RunUntil([&] { return device.HasLoaded(); }, 30));
        device.playtest.RunFor(2);
        for (const auto& error : device.playtest.host.errors) ADD_FAILURE() << error.message;
        if (!device.playtest.host.errors.empty()) return;
    }
}

std::string NameOf(const testing::TestParamInfo<Sweep>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Few, BackgroundTest,
                         testing::Values(Sweep{"New", false, 28, 38}, Sweep{"Played", true, 28, 38}), NameOf);
INSTANTIATE_TEST_SUITE_P(Long, BackgroundTest,
                         testing::Values(Sweep{"New", false, 0, LAUNCH_FRAMES},
                                         Sweep{"Played", true, 0, LAUNCH_FRAMES}),
                         NameOf);

} // namespace
