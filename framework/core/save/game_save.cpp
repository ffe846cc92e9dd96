/*
 * Turns fields into the bytes of a save file and back, and chooses where the bytes come from and
 * go to. A READ save takes the cloud's entry if there is one, else the local file or its backup;
 * each read then takes the next bytes, so reads must follow the order of the writes. A failed read
 * gives its fallback and is counted. Damage is noted in the recoveries list, by which LoadWhole
 * decides whether to load again from the backup. A WRITE save gathers its bytes in memory until
 * Save passes them on.
 */
#include "framework/core/save/game_save.h"

#include "engine/app/engine.h"
#include "engine/core/app_static.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "framework/core/save/cloud_save_manager_base.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/save_files.h"
#include "framework/core/save/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <ranges>

using Internal::GameSaveManager;

static_assert(std::endian::native == std::endian::little, "fields are copied as they lie in memory");

namespace {

// A string's length is written in groups of 7 bits, the lowest first; the eighth bit says that another follows.
constexpr int LENGTH_GROUP_BITS = 7;
constexpr unsigned MORE_GROUPS = 0x80;
// Five groups hold 35 bits, enough for any 32-bit length.
constexpr int MAX_LENGTH_GROUPS = 5;

AppStatic<bool> savingStopped;

// A file that LoadWhole reads, and whether it reads it from its backup.
struct Recovery {
    std::string name;
    bool fromBackup = false;
    // Set by MarkDamaged while the load runs, and returned by RunReading afterwards.
    bool damaged = false;
};
AppStatic<std::vector<Recovery>> recoveries; // the innermost last

Recovery* RecoveryOf(std::string_view name) {
    // Searched from the end, so that with nested loads of one file the innermost entry is found.
    // Outside LoadWhole there may be none, hence the null.
    const auto found = std::ranges::find(*recoveries | std::views::reverse, name, &Recovery::name);
    return found == (*recoveries | std::views::reverse).end() ? nullptr : &*found;
}

// Runs `load` with the file read from its backup or from itself. Whether what it read was damaged.
bool RunReading(std::string_view name, bool fromBackup, const std::function<void()>& load) {
    recoveries->push_back({.name = std::string(name), .fromBackup = fromBackup});
    // A destructor removes the entry even when `load` throws.
    struct Pop {
        ~Pop() { recoveries->pop_back(); }
    } pop;
    load();
    // Looked up afresh, because a nested LoadWhole may have grown the vector and moved the entry.
    // The value is copied out before Pop removes it.
    return recoveries->back().damaged;
}

// Outside the game scene, as in a tool that only reads, there is none.
GameSaveManager* Writer() {
    return GameSaveManager::Exists() ? &GameSaveManager::Instance() : nullptr;
}

Disk& LocalDisk() {
    return Engine::GetHost().GetDisk();
}

bool ExistsLocally(std::string_view name) {
    if (GameSaveManager* writer = Writer()) writer->RecoverJournal();
    bool exists = true; // in doubt it does, so that nobody rushes to write defaults over it
    Log::Guard([&] { exists = LocalDisk().Exists(SaveFiles::GetSaveFilePath(name)); });
    return exists;
}

CloudSaveManagerBase* AvailableCloud() {
    const bool available = CloudSaveManagerBase::Exists() && CloudSaveManagerBase::Instance().IsCloudSaveAvailable();
    return available ? &CloudSaveManagerBase::Instance() : nullptr;
}

// An entry too short to hold a version counts as missing.
std::optional<Bytes> CloudEntry(std::string_view name) {
    const CloudSaveManagerBase* cloud = AvailableCloud();
    if (!cloud || !cloud->Exists(name)) return std::nullopt;
    std::optional<Bytes> entry = cloud->GetSaveData(name);
    if (entry && entry->size() < GameSave::INT_SIZE) return std::nullopt;
    return entry;
}

template <class T>
T Decode(std::string_view bytes) {
    T value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// When readField throws, the assignment has not happened and the caller's fallback is returned,
// with the failure counted. When nothing was loaded, the fallback is returned without counting a
// failure.
template <class T, class ReadField>
T OrFallback(bool canRead, int& failedReads, T fallback, ReadField readField) {
    if (canRead && !Log::Guard([&] { fallback = readField(); })) ++failedReads;
    return fallback;
}

} // namespace

GameSave::GameSave(Type type, int version) : type(type), version(version) {
    if (type == Type::READ) {
        if (version >= 0) Log::Error("You should not provide a version number for a READ game save file");
        return;
    }
    if (version < 0) Log::Error("You should provide a valid version number for a WRITE game save file");
    // The version is the first field of the data, where Load expects it.
    WriteInt(version);
}

GameSave GameSave::ForReading(std::string_view name) {
    GameSave save(Type::READ);
    save.Load(name);
    return save;
}

bool GameSave::Exists(std::string_view name) {
    return CloudEntry(name) || ExistsLocally(name);
}

void GameSave::Delete(std::string_view name) {
    if (CloudSaveManagerBase* cloud = AvailableCloud()) {
        if (Exists(name)) cloud->Delete(name);
        return;
    }
    GameSaveManager::Instance().Discard(name);
    Log::Guard([&] { LocalDisk().Remove(SaveFiles::GetSaveFilePath(name)); });
}

void GameSave::DeleteAll() {
    // Queued saves are dropped before the directory goes, or the writer could put files back after
    // the removal.
    GameSaveManager::Instance().DiscardAll();
    Log::Guard([] { LocalDisk().Remove(SaveFiles::GetSavesDirectory()); });
}

void GameSave::StopSaving() {
    *savingStopped = true;
}

void GameSave::HoldWrites() {
    GameSaveManager::Instance().Hold();
}

void GameSave::ReleaseWrites() {
    GameSaveManager::Instance().Release();
}

void GameSave::LoadWhole(std::string_view name, const std::function<void()>& load) {
    // Each run starts the file from its beginning and the last one's results stay, so `load` has
    // to replace what it fills and not add to it. A damaged file with a whole backup takes two
    // runs, two damaged copies take three. Without a readable backup the first run stands.
    if (!RunReading(name, false, load) || !SaveFiles::ReadBackup(LocalDisk(), name)) return;
    if (!RunReading(name, true, load))
        return Log::Error(Format("File \"{0}\" is damaged but a backup was used successfully", name));
    // Both are damaged: the file itself is the newer.
    RunReading(name, false, load);
}

void GameSave::Load(std::string_view name) {
    if (type != Type::READ) return Log::Warning("Load() called on WRITE game save.");
    fileName = name;
    std::optional<Bytes> bytes = CloudEntry(name);
    source = bytes ? Source::CLOUD : Source::NONE;
    if (!bytes && !ExistsLocally(name))
        return Log::Warning(Format("Attempted to load nonexistent save file \"{0}\".", name));
    if (!bytes) bytes = ReadLocally(name);
    // With no bytes at all, every later read gives its fallback.
    loaded = bytes.has_value();
    data = std::move(bytes).value_or(Bytes());
    position = 0;
    damaged = false;
    failedReads = 0;
    // Has to come after the resets above, since it reads through them. A file of fewer than 4
    // bytes gets version 0 and is marked damaged; an unreadable one gets 0 too, but without the
    // mark. A nonexistent one has returned earlier and keeps the version set by the constructor.
    version = ReadInt(0);
}

std::optional<Bytes> GameSave::ReadLocally(std::string_view name) {
    const Recovery* recovery = RecoveryOf(name);
    // This is the second pass of LoadWhole, which must see the backup although the file itself can
    // be read.
    if (recovery && recovery->fromBackup) {
        source = Source::BACKUP;
        return SaveFiles::ReadBackup(LocalDisk(), name);
    }
    SaveFiles::Found found = SaveFiles::Find(LocalDisk(), name);
    // A restored file counts as BACKUP too, and MarkDamaged calls KeepBackup for a FILE alone.
    source = found.fromBackup || found.restored ? Source::BACKUP : Source::FILE;
    // The file cannot be read: whatever this launch makes of its backup, or of nothing, is older than the file.
    if (GameSaveManager* writer = Writer(); writer && (found.fromBackup || found.unreadable)) writer->LeaveAlone(name);
    return std::move(found.bytes);
}

void GameSave::MarkDamaged() {
    // The first damage is reported and later ones change nothing.
    if (std::exchange(damaged, true)) return;
    // Damage in a cloud entry is not passed to the recovery, so LoadWhole does not replace that
    // entry with the local backup.
    if (Recovery* recovery = RecoveryOf(fileName); recovery && source != Source::CLOUD) recovery->damaged = true;
    if (GameSaveManager* writer = Writer(); writer && source == Source::FILE) writer->KeepBackup(fileName);
}

void GameSave::Save(std::string_view name) const {
    if (type != Type::WRITE) return Log::Warning("Save() called on READ game save.");
    if (*savingStopped) return;
    GameSaveManager::Instance().Save(name, data);
    if (CloudSaveManagerBase* cloud = AvailableCloud()) cloud->Save(name, data);
}

std::string_view GameSave::Take(std::size_t size) {
    const std::string_view rest = AsText(data).substr(position);
    // A read that asks for too much also uses up the rest. If 3 bytes are left and ReadInt wants
    // 4, the following ReadBool falls back as well, where it would otherwise take a stray byte of
    // the cut number for its own.
    position += std::min(size, rest.size());
    if (size > rest.size()) {
        MarkDamaged();
        throw std::out_of_range("Unable to read beyond the end of the save file.");
    }
    return rest.substr(0, size);
}

// Undoes the length prefix of WriteString. The bytes 0xAC and 0x02 give 44 from the first and 2 *
// 128 from the second, together 300.
std::size_t GameSave::TakeLength() {
    std::uint64_t length = 0;
    for (int group = 0; group < MAX_LENGTH_GROUPS; ++group) {
        const auto byte = static_cast<std::uint8_t>(Take(1).front());
        length |= std::uint64_t{byte & ~MORE_GROUPS} << (group * LENGTH_GROUP_BITS);
        if (!(byte & MORE_GROUPS)) return length;
    }
    // Take found every byte it was asked for, so the damage has to be marked here.
    MarkDamaged();
    throw std::length_error("Malformed string length in the save file.");
}

template <class T>
T GameSave::Read(T fallback) {
    return OrFallback(loaded, failedReads, fallback, [this] { return Decode<T>(Take(sizeof(T))); });
}

int GameSave::ReadInt(int fallback) {
    return Read<std::int32_t>(fallback);
}

std::int64_t GameSave::ReadLong(std::int64_t fallback) {
    return Read(fallback);
}

float GameSave::ReadFloat(float fallback) {
    return Read(fallback);
}

double GameSave::ReadDouble(double fallback) {
    return Read(fallback);
}

bool GameSave::ReadBool(bool fallback) {
    // Read as a byte, because copying a value other than 0 or 1 into a bool is undefined
    // behaviour. Any byte but 0 means true.
    return Read<std::uint8_t>(fallback) != 0;
}

std::string GameSave::ReadString(std::string_view fallback) {
    // A length that exceeds the rest of the data makes the second Take throw, and the fallback is
    // returned.
    return OrFallback(loaded, failedReads, std::string(fallback), [this] { return RepairUtf8(Take(TakeLength())); });
}

int GameSave::ReadCount(int minEntrySize, int fallback) {
    return OrFallback(loaded, failedReads, fallback, [&] {
        const int stored = Decode<std::int32_t>(Take(INT_SIZE));
        // With 20 bytes left and entries of at least 8, a stored 1000 is cut to 2, and a negative
        // count becomes 0. The inner max avoids a division by zero.
        const int count = std::clamp(stored, 0, static_cast<int>(data.size() - position) / std::max(minEntrySize, 1));
        if (count != stored) MarkDamaged();
        if (count != stored) Log::Error(Format("A save file counts {0} entries but has room for {1}", stored, count));
        return count;
    });
}

void GameSave::Append(std::string_view bytes) {
    if (type != Type::WRITE) return Log::Warning("Game save not ready to write.");
    data.insert(data.end(), bytes.begin(), bytes.end());
}

template <class T>
void GameSave::Write(T value) {
    const auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    Append({bytes.data(), bytes.size()});
}

void GameSave::WriteInt(int value) {
    Write<std::int32_t>(value);
}

void GameSave::WriteLong(std::int64_t value) {
    Write(value);
}

void GameSave::WriteFloat(float value) {
    Write(value);
}

void GameSave::WriteDouble(double value) {
    Write(value);
}

void GameSave::WriteBool(bool value) {
    Write<std::uint8_t>(value);
}

void GameSave::WriteString(std::string_view value) {
    std::string field;
    std::size_t length = value.size();
    // The cast keeps the low eight bits, the top one of them set by the OR: 300 is written as
    // 0xAC, then 2 is left for the last byte. The length counts bytes, not characters.
    for (; length >= MORE_GROUPS; length >>= LENGTH_GROUP_BITS) field += static_cast<char>(length | MORE_GROUPS);
    field += static_cast<char>(length);
    Append(field.append(value));
}
