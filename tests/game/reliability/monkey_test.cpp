#include "tests/game/reliability/monkey.h"

#include "engine/core/strings.h"

#include <gmock/gmock.h>

namespace {

constexpr double DURATION = 300; // seconds

class MonkeyTest : public testing::TestWithParam<int> {};

// Of four seeds, one is a new player with the shipped chapters, one a new player with brief ones, and two have played.
TEST_P(MonkeyTest, BreaksNothing) {
    const int seed = GetParam();
    Device device(seed, seed % 4 < 2 ? ProfileFiles() : Device::PlayedProfile(), seed % 4 != 0);
    if (seed % 10 == 2) device.Run("remote recom-version 99");
    Monkey monkey(device);
    monkey.Play(DURATION);
    const std::vector screens(monkey.ScreensSeen().begin(), monkey.ScreensSeen().end());
    std::cout << "Screens seen: " << Strings::Join(screens, " ") << "\n";
}

INSTANTIATE_TEST_SUITE_P(Few, MonkeyTest, testing::Range(1, 4), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Long, MonkeyTest, testing::Range(1, 101), testing::PrintToStringParamName());

} // namespace
