/*
 * Implements the disk with POSIX descriptors and std::filesystem, and reports system errors as
 * DiskError with the action, the path and the system's message. Write and Append share Store,
 * which makes the parent folder, writes until no bytes are left, and closes the file with a check.
 */
#include "host/common/folder_disk.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

void Check(std::error_code error, std::string_view verb, const std::string& path) {
    if (error) throw DiskError(fmt::format("Cannot {} {}: {}", verb, path, error.message()));
}

// Owns one descriptor, which the destructor closes if an exception cuts the work short.
class OpenFile final {
public:
    OpenFile(std::string fullPath, int mode) : path(std::move(fullPath)) {
        // The mode 0644 matters only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor
        // from programs started by this process.
        descriptor = int(Checked(::open(path.c_str(), mode | O_CLOEXEC, 0644), "open"));
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (descriptor >= 0) ::close(descriptor);
    }

    size_t Read(std::span<uint8_t> buffer) { return Checked(::read(descriptor, buffer.data(), buffer.size()), "read"); }
    size_t Write(std::span<const uint8_t> bytes) {
        return Checked(::write(descriptor, bytes.data(), bytes.size()), "write");
    }
    void Sync() { Checked(::fsync(descriptor), "sync"); }
    // The descriptor is set to -1 before the result is checked, so the destructor does not close
    // it again when this throws.
    void Close() { Checked(::close(std::exchange(descriptor, -1)), "close"); }

private:
    size_t Checked(ssize_t result, std::string_view verb) const {
        if (result < 0) Check({errno, std::generic_category()}, verb, path);
        return size_t(result);
    }

    std::string path;
    int descriptor = -1;
};

} // namespace

bool FolderDisk::Exists(const std::string& path) {
    std::error_code error;
    // A missing file is no error here and gives false; a failed lookup, such as one without
    // permission, throws.
    const bool exists = fs::exists(FullPath(path), error);
    Check(error, "look for", FullPath(path));
    return exists;
}

uint64_t FolderDisk::Size(const std::string& path) {
    std::error_code error;
    const uint64_t size = fs::file_size(FullPath(path), error);
    Check(error, "measure", FullPath(path));
    return size;
}

Bytes FolderDisk::Read(const std::string& path) {
    // Reading goes on until a read returns 0, so short reads do no harm and the size need not be
    // known.
    OpenFile file(FullPath(path), O_RDONLY);
    Bytes bytes;
    uint8_t chunk[16384];
    while (const size_t count = file.Read(chunk)) bytes.insert(bytes.end(), chunk, chunk + count);
    return bytes;
}

std::vector<std::string> FolderDisk::List(const std::string& folder) {
    // A missing folder lists as empty. The qualified call stays with this class's Exists even if a
    // subclass overrides it.
    if (!FolderDisk::Exists(folder)) return {};
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(FullPath(folder), error), end; !error && entry != end; entry.increment(error)) {
        // An entry whose type cannot be read, perhaps because it has just been deleted, is
        // skipped; its separate error code does not end the listing.
        if (std::error_code vanished; entry->is_regular_file(vanished)) names.push_back(entry->path().filename());
    }
    Check(error, "list", FullPath(folder));
    std::ranges::sort(names);
    return names;
}

void FolderDisk::Write(const std::string& path, std::span<const uint8_t> bytes) {
    Store(path, bytes, O_TRUNC, durability == Durability::SYNCED);
}

void FolderDisk::Append(const std::string& path, std::span<const uint8_t> bytes) {
    // Appends are not synced, whatever the durability.
    Store(path, bytes, O_APPEND, false);
}

void FolderDisk::CreateFolder(const std::string& folder) {
    std::error_code error;
    fs::create_directories(FullPath(folder), error);
    Check(error, "create", FullPath(folder));
}

void FolderDisk::Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(FullPath(from), FullPath(to), error);
    Check(error, "rename", FullPath(from));
}

void FolderDisk::Remove(const std::string& path) {
    std::error_code error;
    // Takes a folder with all its contents; a path that does not exist is no error.
    fs::remove_all(FullPath(path), error);
    Check(error, "remove", FullPath(path));
}

void FolderDisk::Store(const std::string& path, std::span<const uint8_t> bytes, int openMode, bool sync) const {
    std::error_code error;
    fs::create_directories(fs::path(FullPath(path)).parent_path(), error);
    Check(error, "create the folder of", FullPath(path));

    // One write may take only part of the bytes: if 4 of 10 are taken, the loop goes on with the
    // other 6.
    OpenFile file(FullPath(path), O_WRONLY | O_CREAT | openMode);
    while (!bytes.empty()) bytes = bytes.subspan(file.Write(bytes));
    if (sync) file.Sync();
    // Closed by hand because the destructor would drop an error that the system reports only on
    // closing.
    file.Close();
}
