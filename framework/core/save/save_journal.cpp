/*
 * Carries out a commit in two stages: the merged list of entries goes to the journal in one atomic
 * write, then the files are replaced in turn and the journal is removed or cut down to what is
 * left. Commit and Recover both end in Finish, and differ in firstNew, the index that parts the
 * entries of an earlier journal from those just handed in. Disk errors met on the way come back to
 * the caller as Failure values.
 */
#include "framework/core/save/save_journal.h"

#include "engine/core/format.h"
#include "framework/core/save/save_files.h"

#include <algorithm>
#include <cstring>

namespace SaveJournal {
namespace {

// "VJNL", then the count, then each entry as its name, its backup flag and its bytes, and a checksum of all before it.
constexpr uint32_t MAGIC = 0x4C4E4A56;

// Numbers are stored as they lie in memory, so what Writer puts down Reader takes back under the
// same byte order.
class Writer {
public:
    void Number(uint32_t value) { Append({reinterpret_cast<const uint8_t*>(&value), sizeof value}); }
    // The length goes first, so a name of 5 bytes takes 9.
    void Block(std::span<const uint8_t> block) {
        Number(uint32_t(block.size()));
        Append(block);
    }
    void Append(std::span<const uint8_t> block) { bytes.insert(bytes.end(), block.begin(), block.end()); }

    Bytes bytes;
};

// Holds a view, not a copy: the bytes must outlive the reader and the blocks it gives, which is
// why Decode copies them into its entries.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : rest(bytes) {}

    // Nothing when the bytes run out.
    std::optional<uint32_t> Number() {
        uint32_t value;
        if (rest.size() < sizeof value) return std::nullopt;
        std::memcpy(&value, rest.data(), sizeof value);
        rest = rest.subspan(sizeof value);
        return value;
    }
    std::optional<std::span<const uint8_t>> Block() {
        const std::optional<uint32_t> size = Number();
        // The length is held against what is left before anything is cut, since a span may not be
        // cut past its end.
        if (!size || rest.size() < *size) return std::nullopt;
        const std::span<const uint8_t> block = rest.first(*size);
        rest = rest.subspan(*size);
        return block;
    }
    bool AtEnd() const { return rest.empty(); }

private:
    std::span<const uint8_t> rest;
};

// FNV-1a.
uint32_t Checksum(std::span<const uint8_t> bytes) {
    uint32_t hash = 2166136261u;
    // The unsigned product wraps modulo 2^32, as the hash expects.
    for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
    return hash;
}

// An absent journal gives an empty list, and one that is not whole gives nothing. Recover needs
// the difference, to remove the second kind; Commit takes both as empty and writes over them.
std::optional<std::vector<Entry>> ReadJournal(Disk& disk) {
    if (!disk.Exists(GetJournalPath())) return std::vector<Entry>();
    return Decode(disk.Read(GetJournalPath()));
}

bool Holds(Disk& disk, const Entry& entry) {
    const std::string path = SaveFiles::GetSaveFilePath(entry.name);
    return disk.Exists(path) && disk.Read(path) == entry.bytes;
}

// Replaces each file in turn. One that cannot be replaced stops none of the others: it is given back, so that the
// journal keeps it for later.
std::vector<Entry> Apply(Disk& disk, std::vector<Entry> entries, size_t firstNew, std::vector<Failure>& failures) {
    std::vector<Entry> left;
    for (size_t index = 0; index < entries.size(); ++index) {
        Entry& entry = entries[index];
        // A file of an earlier commit may have been replaced already, and its backup must not become a copy of it.
        bool done = false;
        // With 2 old entries and 3 new ones firstNew is 2: entries 0 and 1 are compared with their
        // files first, 2 to 4 go straight to Replace.
        if (index < firstNew) {
            try {
                done = Holds(disk, entry);
            } catch (const DiskError& failure) {
                // The failure is built before the entry is moved away, because it needs the name.
                failures.push_back(
                    {entry.name, Format("Could not finish the saves of \"{0}\": {1}", entry.name, failure.what())});
                left.push_back(std::move(entry));
                continue;
            }
        }
        if (done) continue;
        const SaveFiles::Replaced replaced = SaveFiles::Replace(disk, entry.name, entry.bytes, entry.backUp);
        for (const std::string& error : replaced.errors) failures.push_back({entry.name, error});
        if (!replaced.written) left.push_back(std::move(entry));
    }
    return left;
}

// The journal is closed once every file is replaced; otherwise it keeps only those that are not.
std::vector<Failure> Finish(Disk& disk, std::vector<Entry> entries, size_t firstNew) {
    std::vector<Failure> failures;
    // Taken before the move below empties the list.
    const size_t count = entries.size();
    const std::vector<Entry> left = Apply(disk, std::move(entries), firstNew, failures);
    if (!left.empty() && left.size() == count) return failures; // the journal holds them already
    try {
        if (left.empty())
            disk.Remove(GetJournalPath());
        else
            disk.WriteAtomically(GetJournalPath(), Encode(left));
    } catch (const DiskError& failure) {
        failures.push_back({"", Format("Could not close the journal of the saves: {0}", failure.what())});
    }
    return failures;
}

} // namespace

std::string GetJournalPath() {
    return SaveFiles::GetSavesDirectory() + "/journal";
}

std::vector<Failure> Commit(Disk& disk, std::vector<Entry> entries) {
    std::vector<Entry> all;
    size_t firstNew = 0;
    try {
        all = ReadJournal(disk).value_or(std::vector<Entry>());
        // What this commit brings takes the place of an earlier content of the same file.
        std::erase_if(
            all, [&](const Entry& old) { return std::ranges::find(entries, old.name, &Entry::name) != entries.end(); });
        // Counted after the erasing and before the appending: 3 waiting entries, one of them
        // superseded, give 2.
        firstNew = all.size();
        // Moves the elements but leaves the size of entries as it was, so the message below can
        // still count them.
        std::ranges::move(entries, std::back_inserter(all));
        disk.WriteAtomically(GetJournalPath(), Encode(all));
    } catch (const DiskError& failure) {
        return {{"", Format("Could not save {0} files: {1}", entries.size(), failure.what())}};
    }
    return Finish(disk, std::move(all), firstNew);
}

std::vector<Failure> Recover(Disk& disk) {
    std::optional<std::vector<Entry>> entries;
    try {
        entries = ReadJournal(disk);
        if (!entries) disk.Remove(GetJournalPath());
    } catch (const DiskError& failure) {
        return {{"", Format("Could not finish the saves of the last launch: {0}", failure.what())}};
    }
    if (!entries) return {};
    // Read in a statement of its own, since the move could empty the list before the other
    // argument is evaluated. Passed as firstNew, it marks every entry as old, so files that
    // already hold their new content are skipped.
    const size_t count = entries->size();
    return Finish(disk, std::move(*entries), count);
}

// One entry named "a" with 3 bytes of content gives 28 bytes: 4 for MAGIC, 4 for the count, 5 for
// the name, 4 for the flag, 7 for the content and 4 for the checksum.
Bytes Encode(const std::vector<Entry>& entries) {
    Writer writer;
    writer.Number(MAGIC);
    writer.Number(uint32_t(entries.size()));
    for (const Entry& entry : entries) {
        writer.Block(AsBytes(entry.name));
        writer.Number(entry.backUp);
        writer.Block(entry.bytes);
    }
    writer.Number(Checksum(writer.bytes));
    return std::move(writer.bytes);
}

std::optional<std::vector<Entry>> Decode(std::span<const uint8_t> bytes) {
    constexpr size_t CHECKSUM_SIZE = sizeof(uint32_t);
    if (bytes.size() < CHECKSUM_SIZE) return std::nullopt;
    const std::span<const uint8_t> body = bytes.first(bytes.size() - CHECKSUM_SIZE);
    // Compared before any parsing, so that the lengths in a torn journal are not followed.
    if (Reader(bytes.last(CHECKSUM_SIZE)).Number() != Checksum(body)) return std::nullopt;

    Reader reader(body);
    if (reader.Number() != MAGIC) return std::nullopt;
    const std::optional<uint32_t> count = reader.Number();
    if (!count) return std::nullopt;
    std::vector<Entry> entries;
    // A count larger than the entries present fails at the first missing field and drops the whole
    // list, not just its tail.
    for (uint32_t left = *count; left > 0; --left) {
        const auto name = reader.Block();
        const auto backUp = reader.Number();
        const auto content = reader.Block();
        if (!name || !backUp || !content) return std::nullopt;
        entries.push_back({std::string(AsText(*name)), Bytes(content->begin(), content->end()), *backUp != 0});
    }
    if (!reader.AtEnd()) return std::nullopt;
    return entries;
}

} // namespace SaveJournal
