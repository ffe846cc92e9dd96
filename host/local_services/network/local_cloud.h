// Stands in for the games account. Its saved games are files in the folder "Cloud", beside "Saves"; two profiles that
// share that folder are two devices of one player. The automatic sign-in fails until the player has signed in once.
#pragma once

#include "engine/core/app_static.h"
#include "engine/platform/services/cloud_service.h"
#include "host/local_services/later_answers.h"

class ServiceJournal;

class LocalCloud final : public CloudService, SavedGames {
public:
    static constexpr const char* SIGNED_IN_MARKER = "signed-in";

    LocalCloud(Disk& profile, ServiceJournal& journal) : profile(profile), journal(journal) {}

    // Of a saved game's data, in the storage.
    static std::string PathOf(const std::string& name) { return "Cloud/" + name; }

    void Activate(Setup setup) override;
    void ShowPopupsAtTop() override;
    void Authenticate(bool askedByPlayer, std::function<void(bool success)> done) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return *authenticated; }
    std::string GetUserName() const override { return "Local Player"; }
    SavedGames* GetSavedGames() override { return offersSavedGames && setup.savedGames ? this : nullptr; }

    // The account that it plays.
    Disk* storage = nullptr; // holds the folder; null for the profile
    bool offersSavedGames = true;
    AnswerStyle signingIn, opening, reading, committing;

private:
    void Open(const std::string& name, Source source, std::function<void(Status, Handle)> done) override;
    void Read(const Handle& game, std::function<void(Status, Bytes)> done) override;
    void Commit(const Handle& game, Metadata metadata, Bytes data, std::function<void(Status)> done) override;
    void Delete(const Handle& game) override;
    void SetAside(const Handle& game) override;

    Disk& Storage() const { return storage ? *storage : profile; }
    // Success when a request may go ahead.
    Status Admit(bool fails) const;
    // Does the work on the storage, unless the request is to fail.
    Status Attempt(bool fails, const std::function<void(Disk&)>& work);

    static inline AppStatic<bool> authenticated;

    Setup setup;

    Disk& profile;
    ServiceJournal& journal;
};
