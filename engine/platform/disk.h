#pragma once

// The persistent data folder. Paths are relative to it, with '/' between their parts.

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

class DiskError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every operation throws DiskError when it fails, and may be called from a Worker's job.
class Disk {
public:
    virtual ~Disk() = default;

    virtual bool Exists(const std::string& path) = 0;
    virtual uint64_t Size(const std::string& path) = 0;
    virtual Bytes Read(const std::string& path) = 0;
    // The names of the files in a folder, sorted; none if the folder is missing.
    virtual std::vector<std::string> List(const std::string& folder) = 0;

    // Creates the folders on the way; truncates, writes, syncs and closes. A failure can leave the file cut short.
    virtual void Write(const std::string& path, std::span<const uint8_t> bytes) = 0;
    virtual void Append(const std::string& path, std::span<const uint8_t> bytes) = 0;
    // With the folders on the way. One that exists is no failure.
    virtual void CreateFolder(const std::string& folder) = 0;
    // Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // A file, or a folder with all in it. A missing one is no failure.
    virtual void Remove(const std::string& path) = 0;

    // The path as the user would look for it, for messages.
    virtual std::string FullPath(const std::string& path) const = 0;

    // Writes `path`.tmp and renames it, so that the file is always whole.
    void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
        Write(path + ".tmp", bytes);
        Rename(path + ".tmp", path);
    }
};

// Runs jobs off the main thread, one at a time and in order. A job must not throw, log or touch the scene.
class Worker {
public:
    virtual ~Worker() = default;

    virtual void Start(std::function<void()> job) = 0;
    virtual bool IsBusy() const = 0;
    // Returns when every job is done.
    virtual void Finish() = 0;
};
