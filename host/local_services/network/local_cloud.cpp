/*
 * Plays a games account whose saved games are files. Each request waits in LaterAnswers, is
 * admitted or refused when its turn comes, and then works on the storage. Opening and reading use
 * the disk directly in that frame, while a commit goes to the host's worker and is polled until it
 * is done. The sign-in state is static, and a marker file in the profile carries it from one
 * launch to the next.
 */
#include "host/local_services/network/local_cloud.h"

#include "engine/app/engine.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "host/local_services/service_journal.h"

#include <atomic>

namespace {

using Status = SavedGames::Status;

// Two lines: the played time in seconds, and the description.
std::string MetadataPathOf(const std::string& name) {
    return LocalCloud::PathOf(name) + ".txt";
}

// A game without metadata, or with a first line that is no number, counts as zero time; "125" on
// the first line gives 125 seconds.
TimeSpan ReadPlayedTime(Disk& disk, const std::string& name) {
    if (!disk.Exists(MetadataPathOf(name))) return {};
    const std::string text(AsText(disk.Read(MetadataPathOf(name))));
    return TimeSpan::FromSeconds(Strings::ParseInt(text.substr(0, text.find('\n'))).value_or(0));
}

// Only disk errors become a status; other exceptions pass through to the caller.
Status RunOn(Disk& disk, const std::function<void(Disk&)>& work) {
    try {
        work(disk);
        return Status::Success;
    } catch (const DiskError&) {
        return Status::InternalError;
    }
}

// The worker's until `isDone` is set.
struct Outcome {
    Status status = Status::Success;
    // The answering side reads the status only after seeing this flag, so it has to be atomic and
    // be set last.
    std::atomic<bool> isDone = false;
};

// Looks once a frame and posts itself again until the worker has finished, so the callback runs
// from Deliver and never on the worker.
void AnswerWhenDone(std::shared_ptr<const Outcome> outcome, std::function<void(Status)> done) {
    LaterAnswers::Post({.delayFrames = 1},
                       [=](bool) { outcome->isDone ? done(outcome->status) : AnswerWhenDone(outcome, done); });
}

// Commits come every few seconds of a run, and a frame must not wait for the disk to sync them.
void RunOnWorker(Disk& disk, std::function<void(Disk&)> work, std::function<void(Status)> done) {
    // The worker and the waiting answer share the outcome, so it lives until both have let go of
    // it.
    const auto outcome = std::make_shared<Outcome>();
    // The disk is captured by reference and must outlive the work.
    Engine::GetHost().GetWorker().Start([outcome, &disk, work = std::move(work)] {
        outcome->status = RunOn(disk, work);
        outcome->isDone = true;
    });
    AnswerWhenDone(outcome, std::move(done));
}

} // namespace

void LocalCloud::Activate(Setup wanted) {
    setup = wanted;
    journal.Record(Format("games account: saved games {0}, debug log {1}", setup.savedGames ? "on" : "off",
                          setup.debugLog ? "on" : "off"));
}

void LocalCloud::ShowPopupsAtTop() {
    journal.Record("games account: pop-ups at the top");
}

void LocalCloud::Authenticate(bool askedByPlayer, std::function<void(bool success)> done) {
    // Only a sign-in asked for by the player creates the marker. The automatic one succeeds if the
    // marker is already there, so it fails on a fresh profile.
    LaterAnswers::Post(signingIn, [=, this](bool fails) {
        // A disk error is logged here, and the callback below is still called.
        Log::Guard([&] {
            if (!fails && askedByPlayer) profile.Write(SIGNED_IN_MARKER, {});
            *authenticated = !fails && profile.Exists(SIGNED_IN_MARKER);
        });
        done(*authenticated);
    });
}

void LocalCloud::SignOut() {
    *authenticated = false;
    // With the marker gone, the next automatic sign-in fails too.
    Log::Guard([this] { profile.Remove(SIGNED_IN_MARKER); });
}

SavedGames::Status LocalCloud::Admit(bool fails) const {
    // This is checked first, so a signed-out player gets the authentication error even when the
    // style says to fail. It is checked when the answer is due, so signing out while a request
    // waits refuses it.
    if (!*authenticated) return Status::AuthenticationError;
    return fails ? Status::TimeoutError : Status::Success;
}

SavedGames::Status LocalCloud::Attempt(bool fails, const std::function<void(Disk&)>& work) {
    const Status admission = Admit(fails);
    return admission == Status::Success ? RunOn(Storage(), work) : admission;
}

void LocalCloud::Open(const std::string& name, Source /*source*/, std::function<void(Status, Handle)> done) {
    LaterAnswers::Post(opening, [=, this](bool fails) {
        // The handle has its name even when the request fails; the played time then stays zero.
        Handle game{name, {}};
        const Status status = Attempt(fails, [&](Disk& disk) { game.playedTime = ReadPlayedTime(disk, name); });
        done(status, game);
    });
}

void LocalCloud::Read(const Handle& game, std::function<void(Status, Bytes)> done) {
    LaterAnswers::Post(reading, [=, this](bool fails) {
        Bytes data;
        const Status status = Attempt(fails, [&](Disk& disk) {
            // A game with no data yet is not an error: it gives Success and empty bytes.
            if (disk.Exists(PathOf(game.name))) data = disk.Read(PathOf(game.name));
        });
        done(status, std::move(data));
    });
}

void LocalCloud::Commit(const Handle& game, Metadata metadata, Bytes data, std::function<void(Status)> done) {
    LaterAnswers::Post(committing, [=, this, data = std::move(data)](bool fails) {
        // Admit is used directly instead of Attempt, because Attempt would do the disk work within
        // this frame.
        if (const Status admission = Admit(fails); admission != Status::Success) return done(admission);
        // Fractions are cut off, so 125.9 is stored as 125, the whole number that ReadPlayedTime
        // parses.
        const auto seconds = static_cast<std::int64_t>(metadata.playedTime.TotalSeconds());
        // Everything is captured by value and nothing of this object is touched, since the lambda
        // runs on the worker.
        const auto write = [name = game.name, data,
                            text = Format("{0}\n{1}\n", seconds, metadata.description)](Disk& disk) {
            disk.WriteAtomically(PathOf(name), data);
            disk.WriteAtomically(MetadataPathOf(name), AsBytes(text));
        };
        RunOnWorker(Storage(), write, [=, this](Status status) {
            // The journal is written in the answer, not on the worker, and only for a commit that
            // reached the disk.
            if (status == Status::Success) journal.Record(Format("commit {0} {1}", game.name, seconds));
            done(status);
        });
    });
}

void LocalCloud::Delete(const Handle& game) {
    // No failure is played here and the status is dropped, as the caller has no callback; when
    // signed out, nothing is removed.
    Attempt(false, [&](Disk& disk) {
        disk.Remove(PathOf(game.name));
        disk.Remove(MetadataPathOf(game.name));
    });
}

void LocalCloud::SetAside(const Handle& game) {
    // The data is kept under a new name, "Cloud/slot.damaged" for "slot", and a later Read of
    // "slot" finds none.
    Attempt(false, [&](Disk& disk) { disk.Rename(PathOf(game.name), PathOf(game.name) + ".damaged"); });
}
