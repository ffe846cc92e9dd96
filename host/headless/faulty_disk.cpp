#include "host/headless/faulty_disk.h"

void FaultyDisk::Write(const std::string& path, std::span<const uint8_t> bytes) {
    if (isFull || changes == firstFailure) FolderDisk::Write(path, bytes.first(bytes.size() / 2));
    CountChange(path);
    if (isFull) throw DiskError("No space left for " + path);
    FolderDisk::Write(path, bytes);
}

void FaultyDisk::Append(const std::string& path, std::span<const uint8_t> bytes) {
    CountChange(path);
    if (isFull) throw DiskError("No space left for " + path);
    FolderDisk::Append(path, bytes);
}

void FaultyDisk::Rename(const std::string& from, const std::string& to) {
    CountChange(from);
    FolderDisk::Rename(from, to);
}

void FaultyDisk::Remove(const std::string& path) {
    CountChange(path);
    FolderDisk::Remove(path);
}

void FaultyDisk::Arm(int first, int last) {
    changes = 0;
    firstFailure = first;
    lastFailure = last;
}

void FaultyDisk::CountChange(const std::string& path) {
    if (isReadOnly) throw DiskError("The disk is read-only for " + path);
    const int number = changes++;
    if (number >= firstFailure && number <= lastFailure) throw DiskError("The disk failed to change " + path);
}
