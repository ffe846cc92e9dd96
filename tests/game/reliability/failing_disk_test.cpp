/*
 * Plays whole runs on a disk that is full or read-only, one test instance for each of the two.
 * SetFailing turns the trouble on before the launch, WinARun plays to a victory, and
 * ExpectOnlyDiskErrors then empties the error log. The disk is repaired for the second half of
 * each test, which launches again and compares the account with one read before.
 */
#include "tests/game/reliability/device.h"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::Field;
using testing::HasSubstr;

NAMED_ENUM(Trouble, FULL, READ_ONLY);

class FailingDiskTest : public testing::TestWithParam<Trouble> {
protected:
    static void SetFailing(Device& device, bool failing) {
        FaultyDisk& disk = device.playtest.host.disk;
        // Both flags are written at each call, so passing false clears whichever was set.
        disk.isFull = failing && GetParam() == Trouble::FULL;
        disk.isReadOnly = failing && GetParam() == Trouble::READ_ONLY;
    }

    static void WinARun(Device& device) {
        device.Run("power 100000 1000000");
        device.RequirePlayable();
        device.Run(R"(
            autopilot on
            until screens has VictoryMenu within 300
            autopilot off
            wait 6
            tap VictoryMenu/ConfirmButton
            until app == UI within 5
        )");
    }

    // The disk's complaints were logged, and nothing else.
    static void ExpectOnlyDiskErrors(Device& device) {
        const auto isAboutDisk =
            Field(&HeadlessHost::LogEntry::message, AnyOf(HasSubstr("No space left"), HasSubstr("read-only")));
        // Taking the log out leaves it empty, so a later check sees only newer errors.
        const auto errors = std::exchange(device.playtest.host.errors, {});
        // Each alone would pass on an empty list; Contains demands that at least one complaint was
        // logged.
        EXPECT_THAT(errors, AllOf(Contains(isAboutDisk), Each(isAboutDisk)));
    }
};

TEST_P(FailingDiskTest, PlayGoesOnAndTheEarlierSavesStayWhole) {
    Device device(1, Device::PlayedProfile());
    SetFailing(device, true);
    device.Launch();
    const auto account = device.ReadAccount();
    WinARun(device);
    // The win must change the account in memory, or finding the old one after the relaunch would
    // prove nothing.
    EXPECT_NE(device.ReadAccount(), account);
    device.playtest.Quit();
    ExpectOnlyDiskErrors(device);
    EXPECT_EQ(device.ReadProfile(), Device::PlayedProfile());

    SetFailing(device, false);
    device.Launch();
    EXPECT_EQ(device.ReadAccount(), account);
    device.RequirePlayable();
    EXPECT_THAT(device.playtest.host.errors, testing::IsEmpty());
}

TEST_P(FailingDiskTest, ANewPlayerCanPlayAndIsSavedOnceTheDiskRecovers) {
    Device device(1);
    SetFailing(device, true);
    device.Launch();
    WinARun(device);
    ExpectOnlyDiskErrors(device);

    SetFailing(device, false);
    WinARun(device);
    device.Run("background");
    const auto account = device.ReadAccount();
    device.Launch();
    EXPECT_EQ(device.ReadAccount(), account);
}

INSTANTIATE_TEST_SUITE_P(Both, FailingDiskTest, testing::Values(Trouble::FULL, Trouble::READ_ONLY),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

} // namespace
