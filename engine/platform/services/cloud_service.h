// The player's games account and the saved games in it. Every answer arrives on the main thread, on a later frame.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/platform/disk.h"

class SavedGames {
public:
    NESTED_ENUM(Status, Success = 1, TimeoutError = -1, InternalError = -2, AuthenticationError = -3,
                BadInputError = -4);
    enum class Source { CACHE_OR_NETWORK, NETWORK_ONLY };

    // An open saved game.
    struct Handle {
        std::string name;
        TimeSpan playedTime;
    };

    struct Metadata {
        TimeSpan playedTime;
        std::string description;
    };

    virtual ~SavedGames() = default;

    // Of conflicting versions, the one played longest opens. One that does not exist yet opens empty.
    virtual void Open(const std::string& name, Source source, std::function<void(Status, Handle)> done) = 0;
    virtual void Read(const Handle& game, std::function<void(Status, Bytes)> done) = 0;
    // Replaces the data as a whole, or not at all.
    virtual void Commit(const Handle& game, Metadata metadata, Bytes data, std::function<void(Status)> done) = 0;
    virtual void Delete(const Handle& game) = 0;
    // For data that makes no sense: it is kept out of the way, and the saved game next opens empty.
    virtual void SetAside(const Handle& game) = 0;
};

class CloudService {
public:
    struct Setup {
        bool savedGames = false; // the game keeps saved games in the account
        bool debugLog = false;   // the service logs what it does
    };

    virtual ~CloudService() = default;

    // Comes first: what the game asks of the account, which then is the game's one social platform.
    virtual void Activate(Setup setup) = 0;
    // The service's own pop-ups (a greeting on sign-in) appear at the top of the screen.
    virtual void ShowPopupsAtTop() = 0;
    // Always answers. Unless the player asked for it, it only succeeds for one who has signed in before.
    virtual void Authenticate(bool askedByPlayer, std::function<void(bool success)> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string GetUserName() const = 0;

    // Null where the account offers none.
    virtual SavedGames* GetSavedGames() = 0;
};
