#pragma once

#include "host/common/folder_disk.h"

#include <set>

// A real folder whose operations can be made to fail. A write that fails leaves the first half of its bytes.
class FaultyDisk final : public FolderDisk {
public:
    explicit FaultyDisk(std::string root) : FolderDisk(std::move(root), Durability::UNSYNCED) {}

    bool Exists(const std::string& path) override;
    uint64_t Size(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& path, std::span<const uint8_t> bytes) override;
    void Append(const std::string& path, std::span<const uint8_t> bytes) override;
    void CreateFolder(const std::string& folder) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    // Counts writes, renames and removals from 0 again, and fails the one with this number.
    void FailChange(int number) { Arm(number, number, Counted::CHANGES); }
    // Fails that one too, and no later change has any effect: the device has died.
    void FailChangesFrom(int number) { Arm(number, INT32_MAX, Counted::CHANGES); }
    // The same two, counting every operation, looks and reads too. After a death nothing can even be read.
    void FailOperation(int number) { Arm(number, number, Counted::EVERY_OPERATION); }
    void FailOperationsFrom(int number) { Arm(number, INT32_MAX, Counted::EVERY_OPERATION); }
    void Repair() { Arm(-1, -1, Counted::CHANGES); }
    // Whether the operation that was to fail has come.
    bool HasFailed() const { return firstFailure >= 0 && operations > firstFailure; }

    // Every write is cut short, but files can still be renamed and removed.
    bool isFull = false;
    // Nothing can be changed at all.
    bool isReadOnly = false;
    // Files that cannot be read, as if they lacked the permission or lay on a bad sector, until they are replaced.
    std::set<std::string> unreadable;

private:
    enum class Counted { CHANGES, EVERY_OPERATION };

    void Arm(int first, int last, Counted what);
    void CountChange(const std::string& path);
    void CountLook(const std::string& path);
    void Count(const std::string& path);

    Counted counted = Counted::CHANGES;
    int operations = 0;
    int firstFailure = -1;
    int lastFailure = -1;
};
