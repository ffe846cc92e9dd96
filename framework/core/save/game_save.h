// One save file: an int32 version, then packed little-endian fields without names or gaps. Every read takes a fallback,
// so a missing, short or damaged file never stops a manager from starting. Managers do not call this directly: they
// describe their records once, for reading and writing alike, with SaveFile and SaveFields (save_file.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameSave final {
public:
    enum class Type { READ = 0, WRITE = 1 };

    static constexpr int NO_VERSION = -1;

    // Bytes that each kind of field takes, for telling ReadCount the least size of an entry.
    static constexpr int BOOL_SIZE = 1;
    static constexpr int INT_SIZE = 4;
    static constexpr int FLOAT_SIZE = 4;
    static constexpr int LONG_SIZE = 8;
    static constexpr int MIN_STRING_SIZE = 1;

    // WRITE needs a version of 0 or more; READ takes none.
    explicit GameSave(Type type, int version = NO_VERSION);
    // A READ save with that file loaded.
    static GameSave ForReading(std::string_view name);
    static GameSave ForWriting(int version) { return GameSave(Type::WRITE, version); }

    // Whether the cloud copy, while it is available, or the device holds the file.
    static bool Exists(std::string_view name);
    // Deletes the file from the cloud while that is available, else from the device. Its backup stays.
    static void Delete(std::string_view name);
    // Deletes every local save, written or still queued. The cloud copy is not touched.
    static void DeleteAll();
    // From now until the application ends, Save does nothing.
    static void StopSaving();
    // Keeps every file saved from now on off the disk until the release, when they land as one: for an action whose
    // saves span frames. A hold that is not released lapses after a few seconds.
    static void HoldWrites();
    static void ReleaseWrites();
    // Runs `load`, which reads the file with ForReading and may run up to three times: when the file reads damaged and
    // its backup reads whole, what `load` took from the backup stays.
    static void LoadWhole(std::string_view name, const std::function<void()>& load);

    void Load(std::string_view name);
    // Hands the bytes to the cloud, when available, and to the background writer.
    void Save(std::string_view name) const;

    Type GetType() const { return type; }
    int GetVersion() const { return version; }
    bool CanRead() const { return loaded; }
    // Whether a read has run past the end, or a count had to be cut.
    bool IsDamaged() const { return damaged; }
    // Whether what was read is the backup's, in the place of a file that was empty or could not be read.
    bool IsFromBackup() const { return source == Source::BACKUP; }
    // How many reads have failed and given their fallbacks.
    int GetFailedReads() const { return failedReads; }

    int ReadInt(int fallback);
    std::int64_t ReadLong(std::int64_t fallback);
    float ReadFloat(float fallback);
    double ReadDouble(double fallback);
    bool ReadBool(bool fallback);
    std::string ReadString(std::string_view fallback);

    // An enum is stored as its int32 number.
    template <class Enum>
    Enum ReadEnum(Enum fallback) {
        return static_cast<Enum>(ReadInt(static_cast<int>(fallback)));
    }

    // An int32 count of entries, cut to what the rest of the file can hold. Never loop on a plain ReadInt.
    int ReadCount(int minEntrySize, int fallback = 0);

    // A count, then that many results of readEntry().
    template <class ReadEntry>
    auto ReadList(int minEntrySize, ReadEntry readEntry) {
        std::vector<decltype(readEntry())> entries;
        for (int left = ReadCount(minEntrySize); left > 0; --left) entries.push_back(readEntry());
        return entries;
    }

    void WriteInt(int value);
    void WriteLong(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteBool(bool value);
    void WriteString(std::string_view value);

    template <class Enum>
    void WriteEnum(Enum value) {
        WriteInt(static_cast<int>(value));
    }

    // The count of any container, then writeEntry(entry) for each of its entries.
    template <class Entries, class WriteEntry>
    void WriteList(const Entries& entries, WriteEntry writeEntry) {
        WriteInt(static_cast<int>(std::size(entries)));
        for (const auto& entry : entries) writeEntry(entry);
    }

private:
    template <class T>
    T Read(T fallback);
    template <class T>
    void Write(T value);
    // The next `size` bytes; throws at the end of the data.
    std::string_view Take(std::size_t size);
    std::size_t TakeLength();
    void Append(std::string_view bytes);
    std::optional<std::vector<std::uint8_t>> ReadLocally(std::string_view name);
    void MarkDamaged();

    Type type;
    int version;
    enum class Source { NONE, CLOUD, FILE, BACKUP };

    std::string fileName; // of a READ save, once loaded
    Source source = Source::NONE;
    std::vector<std::uint8_t> data;
    std::size_t position = 0; // of the next read
    bool loaded = false;
    bool damaged = false;
    int failedReads = 0;
};
