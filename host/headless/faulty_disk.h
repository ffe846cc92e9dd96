#pragma once

#include "host/common/folder_disk.h"

// A real folder whose changes can be made to fail. A write that fails leaves the first half of its bytes.
class FaultyDisk final : public FolderDisk {
public:
    explicit FaultyDisk(std::string root) : FolderDisk(std::move(root), Durability::UNSYNCED) {}

    void Write(const std::string& path, std::span<const uint8_t> bytes) override;
    void Append(const std::string& path, std::span<const uint8_t> bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

    // Counts writes, renames and removals from 0 again, and fails the one with this number.
    void FailChange(int number) { Arm(number, number); }
    // Fails that one too, and no later change has any effect: the device has died.
    void FailChangesFrom(int number) { Arm(number, INT32_MAX); }
    void Repair() { Arm(-1, -1); }
    // Whether the change that was to fail has come.
    bool HasFailed() const { return firstFailure >= 0 && changes > firstFailure; }

    // Every write is cut short, but files can still be renamed and removed.
    bool isFull = false;
    // Nothing can be changed at all.
    bool isReadOnly = false;

private:
    void Arm(int first, int last);
    void CountChange(const std::string& path);

    int changes = 0;
    int firstFailure = -1;
    int lastFailure = -1;
};
