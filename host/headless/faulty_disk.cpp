/*
 * Puts a count before the operations of the real folder and throws a `DiskError` when an
 * operation's number falls in the armed range, otherwise passing the call on. Changes are counted
 * in both modes; looks, which include reads and creating folders, only when every operation
 * counts. `Arm` starts the count again.
 */
#include "host/headless/faulty_disk.h"

bool FaultyDisk::Exists(const std::string& path) {
    CountLook(path);
    return FolderDisk::Exists(path);
}

uint64_t FaultyDisk::Size(const std::string& path) {
    CountLook(path);
    return FolderDisk::Size(path);
}

Bytes FaultyDisk::Read(const std::string& path) {
    CountLook(path);
    if (unreadable.contains(path)) throw DiskError("Permission denied for " + path);
    return FolderDisk::Read(path);
}

std::vector<std::string> FaultyDisk::List(const std::string& folder) {
    CountLook(folder);
    return FolderDisk::List(folder);
}

void FaultyDisk::Write(const std::string& path, std::span<const uint8_t> bytes) {
    // Leaves the torn half before the count below throws, so it peeks at the number that
    // `CountChange` is about to take. After `FailChange(2)`, a third change that writes 10 bytes
    // leaves 5. With `FailChangesFrom`, only the first failure is torn.
    if (isFull || operations == firstFailure) FolderDisk::Write(path, bytes.first(bytes.size() / 2));
    CountChange(path);
    if (isFull) throw DiskError("No space left for " + path);
    FolderDisk::Write(path, bytes);
    // Reached only when the whole write succeeded, so a failed one leaves the file unreadable.
    unreadable.erase(path);
}

void FaultyDisk::Append(const std::string& path, std::span<const uint8_t> bytes) {
    CountChange(path);
    if (isFull) throw DiskError("No space left for " + path);
    FolderDisk::Append(path, bytes);
}

void FaultyDisk::CreateFolder(const std::string& folder) {
    CountLook(folder);
    FolderDisk::CreateFolder(folder);
}

void FaultyDisk::Rename(const std::string& from, const std::string& to) {
    CountChange(from);
    FolderDisk::Rename(from, to);
    unreadable.erase(to);
}

void FaultyDisk::Remove(const std::string& path) {
    CountChange(path);
    FolderDisk::Remove(path);
}

void FaultyDisk::Arm(int first, int last, Counted what) {
    counted = what;
    operations = 0;
    firstFailure = first;
    lastFailure = last;
}

void FaultyDisk::CountChange(const std::string& path) {
    if (isReadOnly) throw DiskError("The disk is read-only for " + path);
    Count(path);
}

// Folders are created on the way by writes as well, so creating one counts with the looks: it changes no file.
void FaultyDisk::CountLook(const std::string& path) {
    if (counted == Counted::EVERY_OPERATION) Count(path);
}

void FaultyDisk::Count(const std::string& path) {
    const int number = operations++;
    // Disarmed, the range is -1 to -1, which no number falls in, as counting starts at 0.
    if (number >= firstFailure && number <= lastFailure) throw DiskError("The disk failed to reach " + path);
}
