/*
 * Opens the profile's folder and takes an exclusive `flock` on it, without waiting; the open
 * descriptor holds the lock until it is closed.
 */
#include "host/desktop/profile_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <fmt/core.h>

ProfileLock::ProfileLock(const std::string& folder) {
    std::error_code error;
    // A failure here is left to `open`, which then reports that the folder cannot be opened.
    std::filesystem::create_directories(folder, error);
    descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot open the profile {}: {}", folder, std::strerror(errno)));
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
    // `close` may overwrite `errno`.
    const int failure = errno;
    ::close(descriptor);
    if (failure == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("the profile {} is in use by another copy of the game", folder));
    throw std::runtime_error(fmt::format("cannot lock the profile {}: {}", folder, std::strerror(failure)));
}

ProfileLock::~ProfileLock() {
    ::close(descriptor);
}
