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

// An error to be logged, and the file that it concerns: none when the commit as a whole has failed.
struct Failure {
    std::string file;
    std::string error;
};

// Relative to the persistent data folder; a name that no save file can have.
std::string GetJournalPath();

// Replaces the files, after any that an unfinished journal still holds. Safe off the main thread: it gives back the
// errors to be logged. When the journal cannot be written nothing changes. A file that cannot be replaced holds back
// none of the others: the journal keeps it alone, for the next commit or launch to try again.
std::vector<Failure> Commit(Disk& disk, std::vector<Entry> entries);

// Finishes what an unfinished journal holds, or drops one that is not whole.
std::vector<Failure> Recover(Disk& disk);

// For tests and tools: the journal's bytes, and the entries that they hold (none when they are not whole).
Bytes Encode(const std::vector<Entry>& entries);
std::optional<std::vector<Entry>> Decode(std::span<const uint8_t> bytes);

} // namespace SaveJournal
