#pragma once

#include "engine/platform/disk.h"

// A Disk in a real folder, which is created when the first file is written.
class FolderDisk : public Disk {
public:
    // Simulated devices lose no power, and need not wait for the drive.
    enum class Durability { SYNCED, UNSYNCED };

    FolderDisk(std::string root, Durability durability) : root(std::move(root)), durability(durability) {}

    bool Exists(const std::string& path) override;
    uint64_t Size(const std::string& path) override;
    Bytes Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& path, std::span<const uint8_t> bytes) override;
    void Append(const std::string& path, std::span<const uint8_t> bytes) override;
    void CreateFolder(const std::string& folder) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;
    std::string FullPath(const std::string& path) const override { return root + "/" + path; }

private:
    void Store(const std::string& path, std::span<const uint8_t> bytes, int openMode, bool sync) const;

    std::string root;
    Durability durability;
};
