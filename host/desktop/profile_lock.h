// Keeps a second copy of the game away from a profile that one is playing on, so that neither writes over the other's
// saves. The lock belongs to the process: it goes when the game ends, however it ends.
#pragma once

#include <string>

class ProfileLock final {
public:
    // Creates the folder when it is missing. Throws a std::runtime_error that names the folder when another copy holds
    // it, or when it cannot be made.
    explicit ProfileLock(const std::string& folder);
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;
    ~ProfileLock();

private:
    int descriptor = -1;
};
