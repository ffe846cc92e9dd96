// Keeps a copy of every save file in one saved game of the player's account. The side with the longer play time wins.
//
// A loaded copy is first judged: it is either adopted, and replaces the local files, or wiped and refilled from them.
// Only from then on is it read from, written to and uploaded. So nothing is ever uploaded over a saved game that has
// not been seen, and a load that fails leaves both sides as they are.
#pragma once

#include "engine/platform/services/cloud_service.h"
#include "framework/core/save/cloud_save_manager_base.h"
#include "game/services/cloud/monolith.h"

class PGSSaveManager final : public CloudSaveManagerBase {
public:
    static constexpr const char* MONOLITH_SAVE_FILE = "monolith.bin";

    static PGSSaveManager& Instance();
    using CloudSaveManagerBase::Exists;

    bool IsCloudSaveAvailable() const override { return state != State::UNAVAILABLE; }
    void LoadAll(bool networkOnly) override;
    bool Exists(std::string_view fileName) const override;
    // Deletes the service's saved game of that name, and leaves the copy alone.
    void Delete(std::string_view fileName) override;
    std::optional<Bytes> GetSaveData(std::string_view fileName) const override;
    void Save(std::string_view fileName, const Bytes& data) override;
    Routine InitialWait() override;

    // The last load has ended, well or not.
    bool IsLoadAllOver() const { return loadAllOver; }
    // The copy has at least the local play time.
    bool IsCloudSaveWorthLoading() const;
    // Writes the copy over the local saves; the caller then has the managers load again. If the device refuses, this
    // gives false and the cloud is unavailable until the next load.
    bool AdoptCloudSave();
    // Replaces what was loaded with the local saves. Does nothing after a load that failed.
    void WipeCloudSave();

    // Switch the uploads.
    void EnableCloudSaveSave() { cloudSaveSaveReady = true; }
    void DisableCloudSaveSave() { cloudSaveSaveReady = false; }

private:
    enum class State { UNAVAILABLE, LOADED, IN_FORCE };

    void Start() override;
    Routine Load(bool networkOnly);
    Routine Download(bool networkOnly);
    Routine LateLoad();
    Routine UploadChanges();
    Routine Upload(Bytes monolith);
    // Leaves the saved game in `lastOpenedSave`, or nothing.
    Routine Open(bool networkOnly);
    // Adds the local files that the copy lacks, and puts it in force unless one of them cannot be read.
    void CompleteFromDevice();

    State state = State::UNAVAILABLE;
    Monolith::Files saves;
    std::optional<SavedGames::Handle> lastOpenedSave;
    bool lastOperationDone = false; // the one call to the service that is under way has been answered
    bool loadAllOver = false;
    int loadsRunning = 0;
    bool serviceBusy = false; // a download or an upload is under way; they never overlap
    bool cloudSaveSaveReady = false;
    bool uploadDue = false; // the copy has changed since the last upload began
    bool gameSceneStarted = false;
};
