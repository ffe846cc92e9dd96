// Replaces several save files as one: all of them, or none. The new contents are first written whole to the journal;
// once it lies on the disk the change is decided, and whoever finds the journal later (the next commit, or the next
// launch before any file is read) finishes it. A journal that is not whole was never decided, and is dropped.
#pragma once

#include "engine/platform/disk.h"

namespace SaveJournal {

struct Entry {
    std::string name;
    Bytes bytes;
    bool backUp = true; // whether the file's current content goes to its backup first
};

// Relative to the persistent data folder; a name that no save file can have.
std::string GetJournalPath();

// Replaces the files, after any that an unfinished journal still holds. Safe off the main thread: it gives back the
// errors to be logged. When the journal cannot be written nothing changes; when a file cannot be replaced, the journal
// stays for the next commit or launch to finish.
std::vector<std::string> Commit(Disk& disk, std::vector<Entry> entries);

// Finishes what an unfinished journal holds, or drops one that is not whole.
std::vector<std::string> Recover(Disk& disk);

// For tests and tools: the journal's bytes, and the entries that they hold (none when they are not whole).
Bytes Encode(const std::vector<Entry>& entries);
std::optional<std::vector<Entry>> Decode(std::span<const uint8_t> bytes);

} // namespace SaveJournal
