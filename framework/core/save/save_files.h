// The save files on the device: where they lie, and how they are read and replaced so that no failure or sudden death
// leaves one half written. Each has a backup, named after it plus "1", with the content before its latest write.
#pragma once

#include "engine/platform/disk.h"

#include <optional>

namespace SaveFiles {

// Relative to the persistent data folder.
std::string GetSavesDirectory();
std::string GetSaveFilePath(std::string_view name);
std::string GetBackupPath(std::string_view name);

// The names of the saves, without backups and unfinished writes. Throws DiskError.
std::vector<std::string> List(Disk& disk);

struct Found {
    std::optional<Bytes> bytes;
    bool fromBackup = false; // the file itself cannot be read
    bool unreadable = false; // neither the file nor its backup can be read
    bool restored = false;   // the file was empty, and its backup has taken its place
};

// The bytes of a file that exists. An empty one is restored from its backup, and one that cannot be read is read from
// its backup and must then be left as it is; nothing, with an error, when that fails.
Found Find(Disk& disk, std::string_view name);
inline std::optional<Bytes> Read(Disk& disk, std::string_view name) {
    return Find(disk, name).bytes;
}
// The backup's bytes; nothing when it is missing, empty or unreadable.
std::optional<Bytes> ReadBackup(Disk& disk, std::string_view name);

struct Replaced {
    bool written = false;
    std::vector<std::string> errors; // a backup that fails leaves the file to be written all the same
};

// Backs the file up, unless told not to, and replaces it. Safe off the main thread: it gives back the errors to be
// logged.
Replaced Replace(Disk& disk, std::string_view name, const Bytes& bytes, bool backUp = true);

} // namespace SaveFiles
