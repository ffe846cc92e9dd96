/*
 * Keeps in memory a copy of the save files that is stored in the cloud as one saved game. A load
 * ends with the copy UNAVAILABLE or LOADED. A loaded copy is judged by play time, then either
 * adopted on the device or emptied, and filled up from the device, which puts it IN_FORCE. Only in
 * that state do reads, saves and uploads use it. Downloads and uploads share the opened save and
 * the done flag, so serviceBusy lets one run at a time.
 */
#include "game/services/cloud/pgs_save_manager.h"

#include "engine/app/engine.h"
#include "engine/app/system_clock.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/save_files.h"
#include "framework/core/save/save_journal.h"
#include "framework/core/time/game_time.h"
#include "framework/services/engagement/playtime_manager.h"
#include "game/services/cloud/pgs_manager.h"

#include <cmath>
#include <cstring>

namespace {

using Status = SavedGames::Status;

constexpr float INITIAL_WAIT_TIMEOUT = 5;        // seconds of game time
constexpr float LATE_LOAD_CHECK_INTERVAL = 0.1f; // seconds of real time
constexpr TimeSpan PLAYED_TIME_PER_COMMIT{TimeSpan::TICKS_PER_MINUTE};
constexpr const char* PLAYTIME_FILE = PlaytimeManager::SAVE_FILE_NAME;

CloudService& Service() {
    return Engine::GetHost().GetServices().Cloud();
}

// Seconds; nothing when the files do not tell.
std::optional<double> PlaytimeOf(const Monolith::Files& files) {
    const Bytes* file = files.Find(PLAYTIME_FILE);
    double playtime = 0;
    // The play time follows a leading integer, so a file too short for both tells nothing.
    if (!file || file->size() < GameSave::INT_SIZE + sizeof playtime) return std::nullopt;
    std::memcpy(&playtime, file->data() + GameSave::INT_SIZE, sizeof playtime);
    // An infinite play time would beat that of any device, so only finite ones count.
    return std::isfinite(playtime) ? std::optional(playtime) : std::nullopt;
}

} // namespace

REGISTER_COMPONENT(PGSSaveManager);

PGSSaveManager& PGSSaveManager::Instance() {
    // The cast to a reference throws std::bad_cast if the cloud save manager in use is of another
    // class.
    return dynamic_cast<PGSSaveManager&>(CloudSaveManagerBase::Instance());
}

void PGSSaveManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, [this] { gameSceneStarted = true; });
    StartRoutine(UploadChanges());
}

bool PGSSaveManager::Exists(std::string_view fileName) const {
    const Bytes* data = saves.Find(fileName);
    // An empty entry counts as missing, just as an adoption passes it over.
    return state == State::IN_FORCE && data && !data->empty();
}

std::optional<Bytes> PGSSaveManager::GetSaveData(std::string_view fileName) const {
    return Exists(fileName) ? std::optional(saves.At(fileName)) : std::nullopt;
}

// What is saved before the judgement is either overwritten by an adoption or picked up from the device.
void PGSSaveManager::Save(std::string_view fileName, const Bytes& data) {
    if (state != State::IN_FORCE) return;
    saves[std::string(fileName)] = data;
    // Only marks the copy as changed. UploadChanges sends it whole, so several saves made before
    // its next turn share one upload.
    uploadDue = true;
}

void PGSSaveManager::Delete(std::string_view fileName) {
    SavedGames* games = Service().GetSavedGames();
    if (!games) return;
    // Deleting needs a handle, which only opening gives, so the deletion happens in the callback.
    games->Open(std::string(fileName), SavedGames::Source::CACHE_OR_NETWORK, [games](Status status, const auto& game) {
        if (status == Status::Success) games->Delete(game);
    });
}

void PGSSaveManager::LoadAll(bool networkOnly) {
    // From here until the copy is judged anew, reads find nothing and saves are not taken into it.
    state = State::UNAVAILABLE;
    saves.Clear();
    // Loads may overlap, so they are counted. With two running, the first to end leaves 1 and the
    // second 0, and only then is loading over.
    ++loadsRunning;
    loadAllOver = false;
    StartRoutine(Load(networkOnly));
}

Routine PGSSaveManager::Load(bool networkOnly) {
    while (!PGSManager::Instance().IsSignInOver() || serviceBusy) co_await NextFrame();
    if (PGSManager::Instance().WasSignInSuccessful()) {
        // Nothing suspends between the end of the wait and this line, so no other routine can find
        // the service free in between.
        serviceBusy = true;
        co_await Download(networkOnly);
        serviceBusy = false;
    }
    // Reached after a failed sign-in or download too, so whoever waits for the load is released.
    loadAllOver = --loadsRunning == 0;
}

Routine PGSSaveManager::Download(bool networkOnly) {
    SavedGames* games = Service().GetSavedGames();
    if (!games) co_return Log::Warning("Play Games Saved Game client is null");
    co_await Open(networkOnly);
    if (!lastOpenedSave) co_return Log::Warning(Format("Could not find or open \"{0}\"", MONOLITH_SAVE_FILE));

    // The callback may come in a later frame, so the routine clears this flag first and then waits
    // until the callback sets it.
    lastOperationDone = false;
    games->Read(*lastOpenedSave, [this, games](Status status, const Bytes& data) {
        // Set before the early returns below, each of which would otherwise leave the download
        // waiting forever.
        lastOperationDone = true;
        if (status != Status::Success) return Log::Warning(Format("Failed to load file with message: {0}", status));
        std::optional<Monolith::Files> files = Monolith::Unpack(data);
        // Bytes that cannot be unpacked leave the state UNAVAILABLE, so no upload replaces the
        // copy on the strength of this load.
        if (!files) return games->SetAside(*lastOpenedSave);
        saves = std::move(*files);
        state = State::LOADED;
    });
    while (!lastOperationDone) co_await NextFrame();
    if (state != State::LOADED) Log::Warning(Format("Could not load \"{0}\"", MONOLITH_SAVE_FILE));
}

Routine PGSSaveManager::Open(bool networkOnly) {
    // Forgets the earlier handle, so that callers can tell a failure by its absence.
    lastOpenedSave.reset();
    SavedGames* games = Service().GetSavedGames();
    if (!games) co_return;
    lastOperationDone = false;
    const auto source = networkOnly ? SavedGames::Source::NETWORK_ONLY : SavedGames::Source::CACHE_OR_NETWORK;
    games->Open(MONOLITH_SAVE_FILE, source, [this](Status status, const SavedGames::Handle& game) {
        lastOperationDone = true;
        if (status == Status::Success)
            lastOpenedSave = game;
        else
            Log::Warning(Format("Failed to open \"{0}\":{1}", MONOLITH_SAVE_FILE, status));
    });
    while (!lastOperationDone) co_await NextFrame();
}

Routine PGSSaveManager::InitialWait() {
    // Without a signed-in player there is no point in holding up the start, so a load that is
    // still running goes straight to LateLoad.
    if (PGSManager::Instance().IsSignedIn()) {
        const float start = GameTime::TimeSinceStart();
        while (!loadAllOver && GameTime::TimeSinceStart() - start < INITIAL_WAIT_TIMEOUT) co_await EndOfFrame();
    }
    // The game goes on with the device's files, and LateLoad deals with the copy when it arrives.
    if (!loadAllOver) {
        StartRoutine(LateLoad());
        co_return;
    }
    // The same choice as in PGSManager::Reset, but without a scene restart. After a failed load
    // the copy is empty, so it is not worth loading, and WipeCloudSave returns at once.
    if (!IsCloudSaveWorthLoading())
        WipeCloudSave();
    else if (AdoptCloudSave())
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    EnableCloudSaveSave();
}

Routine PGSSaveManager::LateLoad() {
    while (!gameSceneStarted) co_await NextFrame();
    while (!loadAllOver) co_await RealSeconds(LATE_LOAD_CHECK_INTERVAL);
    // The game is already running on the device's files, so a copy that did not load leaves it
    // undisturbed.
    if (state == State::LOADED) PGSManager::Instance().ResetGameWithNewCloudSaves();
}

bool PGSSaveManager::IsCloudSaveWorthLoading() const {
    const std::optional<double> playtime = PlaytimeOf(saves);
    // With 3600 seconds in the copy, a device at 3500 or at exactly 3600 adopts it and one at 3700
    // does not. A copy without a readable play time is never adopted.
    return playtime && *playtime >= PlaytimeManager::Instance().GetPlaytimeSeconds();
}

// The copy lands as one, through the save journal: whatever stops it, the device keeps its own files or holds all of
// the copy's, never a mixture. The play time stays last among them, as it was written when files went one by one.
bool PGSSaveManager::AdoptCloudSave() {
    // Pending writes are finished first, so that none of them lands on top of the adopted files.
    Internal::GameSaveManager::Instance().Flush();
    std::vector<SaveJournal::Entry> entries;
    for (const auto& [name, bytes] : saves)
        if (name != PLAYTIME_FILE && !bytes.empty()) entries.push_back({.name = name, .bytes = bytes});
    // At relies on the play time file being there, so IsCloudSaveWorthLoading must have returned
    // true before this method is called.
    entries.push_back({.name = PLAYTIME_FILE, .bytes = saves.At(PLAYTIME_FILE)});
    const std::vector<SaveJournal::Failure> failures =
        SaveJournal::Commit(Engine::GetHost().GetDisk(), std::move(entries));
    for (const SaveJournal::Failure& failure : failures) Log::Error(failure.error);
    if (!failures.empty()) {
        // The game keeps the device's files, and leaving the copy out of force keeps uploads from
        // replacing the one in the cloud.
        state = State::UNAVAILABLE;
        saves.Clear();
        return false;
    }
    CompleteFromDevice();
    return true;
}

void PGSSaveManager::WipeCloudSave() {
    // Without a loaded copy nothing is known of what the cloud holds, so it is not replaced.
    if (state == State::UNAVAILABLE) return;
    // Brings the files on the device up to date before CompleteFromDevice reads them.
    Internal::GameSaveManager::Instance().Flush();
    saves.Clear();
    CompleteFromDevice();
}

// A copy that lacked a save would be adopted elsewhere with that device's progress in the gap.
void PGSSaveManager::CompleteFromDevice() {
    Disk& disk = Engine::GetHost().GetDisk();
    // A throw inside ends the filling and makes this false, so a copy with a gap never comes into
    // force.
    const bool isComplete = Log::Guard([&] {
        for (const std::string& name : SaveFiles::List(disk)) {
            // What the copy already holds wins; after a wipe it holds nothing, so all files come
            // from the device.
            if (saves.Contains(name)) continue;
            if (std::optional<Bytes> data = SaveFiles::Read(disk, name))
                saves[name] = std::move(*data);
            else if (disk.Exists(SaveFiles::GetSaveFilePath(name))) // an empty one has just been removed
                throw DiskError(Format("The cloud copy cannot be made without \"{0}\"", name));
        }
    });
    state = isComplete ? State::IN_FORCE : State::UNAVAILABLE;
    uploadDue = true;
}

Routine PGSSaveManager::UploadChanges() {
    while (true) {
        while (!cloudSaveSaveReady || !uploadDue || state != State::IN_FORCE || serviceBusy) co_await NextFrame();
        // Cleared before the upload, so a save made while it runs sets the flag again and gets an
        // upload of its own.
        uploadDue = false;
        serviceBusy = true;
        // Pack builds separate bytes, so later saves do not alter an upload under way.
        auto upload = Upload(Monolith::Pack(saves));
        co_await upload;
        serviceBusy = false;
    }
}

// After a failure the data travels with the next upload.
Routine PGSSaveManager::Upload(Bytes monolith) {
    co_await Open(false);
    SavedGames* games = Service().GetSavedGames();
    if (!lastOpenedSave || !games)
        co_return Log::Warning(Format("Could not open \"{0}\" for saving", MONOLITH_SAVE_FILE));

    // The saved game's played time grows by one minute with each commit, however long was really
    // played: three commits add three minutes. The real play time is in the packed files.
    const SavedGames::Metadata metadata{lastOpenedSave->playedTime + PLAYED_TIME_PER_COMMIT,
                                        "Saved at " + SystemClock::Now().ToString()};
    lastOperationDone = false;
    games->Commit(*lastOpenedSave, metadata, std::move(monolith), [this](Status status) {
        lastOperationDone = true;
        if (status == Status::Success) return;
        Log::Warning(Format("\"{0}\" save failed: {1}", MONOLITH_SAVE_FILE, status));
        Log::Warning(Format("Could not save \"{0}\"", MONOLITH_SAVE_FILE));
    });
    while (!lastOperationDone) co_await NextFrame();
}
