// A frame may bring far more input than fingers make: a stuck key, a faulty pad, a pocket. Whatever comes, the game
// stays whole and answers the next real tap at once.
#include "engine/ui/widgets/button.h"
#include "tests/game/reliability/device.h"
#include "tests/game/reliability/screens.h"
#include "tools/playtest/driver/visible_interface.h"

#include <gmock/gmock.h>

namespace {

constexpr int TAPS = 5000;
constexpr int DRAGS = 500;
constexpr int PRESSES = 2000;
constexpr Key PLAYER_KEYS[] = {Key::W,     Key::A,      Key::S,       Key::D,       Key::UP,
                               Key::LEFT,  Key::DOWN,   Key::DIGIT_1, Key::DIGIT_2, Key::DIGIT_3,
                               Key::SPACE, Key::ESCAPE, Key::RETURN,  Key::RIGHT};

struct Flood {
    ScreenWay screen;
    int seed;
};

class FloodTest : public testing::TestWithParam<Flood> {
protected:
    // All in one frame.
    static void Pour(Device& device) {
        // No step is taken before the end of Pour, so one frame meets 5000 x 2 + 500 x 12 = 16,000
        // touch reports and 2000 x 4 = 8,000 of keys and pad buttons.
        InputState& input = device.playtest.host.input;
        RandomStream& random = device.random;
        const Vec2 size(device.playtest.host.screen.size);
        // Points, keys and buttons are drawn from the device's own stream; the seed given to
        // Device is in the test's name, which tells which flood failed.
        const auto anywhere = [&] { return Vec2(random.Range(0.0f, size.x), random.Range(0.0f, size.y)); };
        for (int tap = 0; tap < TAPS; ++tap) {
            const Vec2 point = anywhere();
            input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::BEGAN, point);
            input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::ENDED, point);
        }
        for (int drag = 0; drag < DRAGS; ++drag) {
            input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::BEGAN, anywhere());
            for (int step = 0; step < 10; ++step) input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::MOVED, anywhere());
            input.ReportTouch(Touch::MOUSE_ID, Touch::Phase::ENDED, anywhere());
        }
        for (int press = 0; press < PRESSES; ++press) {
            // Both draws count on Range leaving out its upper bound: with 14 keys the index may be
            // 0 to 13.
            const Key key = PLAYER_KEYS[random.Range(0, int(std::size(PLAYER_KEYS)))];
            // Pressed and released with no step between, so no key or button is left down after
            // the frame.
            input.ReportKey(key, true);
            input.ReportKey(key, false);
            const auto button = PadButton(random.Range(0, int(EnumValues<PadButton>().size())));
            input.ReportButton(button, true);
            input.ReportButton(button, false);
        }
        device.playtest.Step();
    }
};

TEST_P(FloodTest, LeavesTheScreenAnsweringWithinASecond) {
    const auto [screen, seed] = GetParam();
    Device device(seed, Device::PlayedProfile());
    device.playtest.options.development = true;
    LaunchToHome(device);
    device.Run(screen.script);

    Pour(device);
    device.playtest.RunFor(1);
    // The next tap goes where it is meant to.
    device.FindWayOut();
    // The flood may leave the game on another screen, so the chapters button is tried only if the
    // way out ended at home; the error check and RequirePlayable below apply in either case.
    if (device.IsAtHome()) {
        ASSERT_TRUE(device.TryPress("ChaptersButton"));
        device.playtest.RunFor(0.5);
        EXPECT_THAT(device.Screens(), testing::Contains("LevelSelectMenu"));
    }
    for (const auto& error : device.playtest.host.errors) ADD_FAILURE() << error.message;
    device.RequirePlayable();
}

std::vector<Flood> Floods(std::initializer_list<int> seeds) {
    std::vector<Flood> floods;
    for (const ScreenWay& screen : SCREEN_WAYS)
        for (const int seed : seeds) floods.push_back({screen, seed});
    return floods;
}

// gtest wants each name in a suite to differ, hence the seed: the same screen comes back once for
// each seed.
std::string NameOf(const testing::TestParamInfo<Flood>& info) {
    return std::string(info.param.screen.name) + "_" + std::to_string(info.param.seed);
}

// Seed 4 is left out of Long, so running both suites repeats no flood.
INSTANTIATE_TEST_SUITE_P(Few, FloodTest, testing::ValuesIn(Floods({4})), NameOf);
INSTANTIATE_TEST_SUITE_P(Long, FloodTest, testing::ValuesIn(Floods({1, 2, 3, 5, 6, 7, 8})), NameOf);

} // namespace
