/*
 * Finds, lists and replaces save files in one directory, each with a backup beside it. Find reads
 * a file and turns to the backup when it is empty or cannot be read; Replace copies the current
 * content to the backup before it writes the new. Both turn disk exceptions into log lines or
 * results, so one bad file does not end the caller's work.
 */
#include "framework/core/save/save_files.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace SaveFiles {
namespace {

constexpr const char* JOURNAL_NAME = "journal"; // see save_journal.h

// Runs a series of disk operations; gives the line to log when one of them fails.
template <class Operations>
std::optional<std::string> Attempt(std::string_view verb, std::string_view name, Operations operations) {
    // The first operation that throws skips the rest of the series.
    try {
        operations();
        return std::nullopt;
    } catch (const std::exception& failure) {
        return Format("Could not {0} \"{1}\": {2}", verb, name, failure.what());
    }
}

template <class Operations>
void AttemptAndLog(std::string_view verb, std::string_view name, Operations operations) {
    if (const auto error = Attempt(verb, name, operations)) Log::Error(*error);
}

// For a file that is empty.
Bytes BackupOfEmpty(Disk& disk, std::string_view name) {
    if (!disk.Exists(GetBackupPath(name))) {
        Log::Error(Format("File \"{0}\" is 0 bytes and no backup is available", name));
        return {};
    }
    Bytes backup = disk.Read(GetBackupPath(name));
    Log::Error(Format(backup.empty() ? "Backup for file \"{0}\" is 0 bytes"
                                     : "File \"{0}\" was 0 bytes but a backup was used successfully",
                      name));
    return backup;
}

Bytes Recover(Disk& disk, std::string_view name) {
    Bytes backup = BackupOfEmpty(disk, name);
    // Without usable backup content the empty file is deleted; otherwise it is rewritten from the
    // backup. If either step fails, that is only logged, and the caller still gets the bytes that
    // were read.
    if (backup.empty())
        AttemptAndLog("close and delete corrupt save", name, [&] { disk.Remove(GetSaveFilePath(name)); });
    else
        AttemptAndLog("restore", name, [&] { disk.WriteAtomically(GetSaveFilePath(name), backup); });
    return backup;
}

void CreateBackup(Disk& disk, std::string_view name) {
    if (!disk.Exists(GetSaveFilePath(name))) return;
    const Bytes current = disk.Read(GetSaveFilePath(name));
    // An empty file is not copied, since it would wipe out a backup that may still be good.
    if (!current.empty()) disk.WriteAtomically(GetBackupPath(name), current);
}

} // namespace

std::string GetSavesDirectory() {
    return "Saves";
}

std::string GetSaveFilePath(std::string_view name) {
    return GetSavesDirectory().append("/").append(name);
}

std::string GetBackupPath(std::string_view name) {
    // The backup of "kennel.bin" is "Saves/kennel.bin1".
    return GetSaveFilePath(name) + "1";
}

std::vector<std::string> List(Disk& disk) {
    std::vector<std::string> names = disk.List(GetSavesDirectory());
    // Backups, temporary files and the journal share the directory with the saves. A save whose
    // own name ends in 1 would be passed over as well, so none should be named so.
    std::erase_if(names, [](const std::string& name) {
        return name.ends_with('1') || name.ends_with(".tmp") || name == JOURNAL_NAME;
    });
    return names;
}

Found Find(Disk& disk, std::string_view name) {
    Bytes bytes;
    if (const auto failure = Attempt("read", name, [&] { bytes = disk.Read(GetSaveFilePath(name)); })) {
        Log::Error(*failure);
        // Unlike an empty file, one that cannot be read is neither restored nor deleted here,
        // because its content may still be intact.
        Found found{.bytes = ReadBackup(disk, name)};
        found.fromBackup = found.bytes.has_value();
        found.unreadable = !found.fromBackup;
        Log::Error(
            Format(found.fromBackup
                       ? "File \"{0}\" cannot be read but a backup was used successfully; both are left as they are"
                       : "File \"{0}\" and its backup cannot be read; both are left as they are",
                   name));
        return found;
    }
    if (!bytes.empty()) return {.bytes = std::move(bytes)};
    // Recover logs its own failed writes, so what is caught here comes from looking up or reading
    // the backup. `bytes` then stays empty, and the file counts as not found.
    AttemptAndLog("read", name, [&] { bytes = Recover(disk, name); });
    if (bytes.empty()) return {};
    return {.bytes = std::move(bytes), .restored = true};
}

std::optional<Bytes> ReadBackup(Disk& disk, std::string_view name) {
    Bytes backup;
    try {
        if (disk.Exists(GetBackupPath(name))) backup = disk.Read(GetBackupPath(name));
    } catch (const DiskError&) {
        return std::nullopt;
    }
    // An empty backup counts as none, so callers never get an empty result as content.
    if (backup.empty()) return std::nullopt;
    return backup;
}

Replaced Replace(Disk& disk, std::string_view name, const Bytes& bytes, bool backUp) {
    Replaced replaced;
    // This has to come before the write, which replaces the content to be copied. A failed backup
    // is reported but does not stop the write, so `written` can be true while `errors` is not
    // empty.
    if (backUp) {
        if (auto error = Attempt("back up", name, [&] { CreateBackup(disk, name); })) replaced.errors.push_back(*error);
    }
    const auto error = Attempt("write", name, [&] { disk.WriteAtomically(GetSaveFilePath(name), bytes); });
    replaced.written = !error;
    if (error) replaced.errors.push_back(*error);
    return replaced;
}

} // namespace SaveFiles
