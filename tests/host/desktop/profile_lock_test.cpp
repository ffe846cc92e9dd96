/*
 * Checks that a lock creates its profile folder along with missing parents, that a second lock on
 * the same folder throws even within one process, and that destroying the first lets another in.
 */
#include "host/desktop/profile_lock.h"
#include "host/headless/temporary_folder.h"

#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

namespace {

TEST(ProfileLock, KeepsASecondCopyOffUntilTheFirstIsGone) {
    TemporaryFolder scratch;
    const std::string profile = scratch.Path() + "/new/profile";
    std::optional<ProfileLock> first(std::in_place, profile);
    EXPECT_TRUE(std::filesystem::is_directory(profile));
    EXPECT_THAT([&] { ProfileLock second(profile); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(profile + " is in use")));
    first.reset();
    EXPECT_NO_THROW(ProfileLock again(profile));
}

} // namespace
