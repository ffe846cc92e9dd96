/*
 * Signs the player in to the cloud service and brings a late cloud copy into the running game.
 * Both kinds of sign-in go through Authenticate, which clears the two result flags until its
 * callback sets them; the save manager's load waits on these flags.
 */
#include "game/services/cloud/pgs_manager.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "game/services/cloud/pgs_save_manager.h"

namespace {

constexpr float FROZEN_TIME_SCALE = 0.0001f;

CloudService& Service() {
    return Engine::GetHost().GetServices().Cloud();
}

} // namespace

REGISTER_COMPONENT(PGSManager);

void PGSManager::Start() {
    Service().Activate({.savedGames = true, .debugLog = false});
    Authenticate(false);
}

void PGSManager::SignIn() {
    if (IsSignedIn()) return Log::Warning("Attempted to sign in while a user has already signed in");
    Authenticate(true);
}

void PGSManager::SignOut() {
    if (!IsSignedIn()) return Log::Warning("Sign-out was unnecessary");
    Service().SignOut();
}

bool PGSManager::IsSignedIn() const {
    return Service().IsAuthenticated();
}

void PGSManager::Authenticate(bool askedByPlayer) {
    // Cleared before the call, since clearing them afterwards could erase an answer that comes at
    // once.
    lastSignInOver = lastSignInSuccessful = false;
    Service().Authenticate(askedByPlayer, [this](bool success) { SignInCallback(success); });
}

void PGSManager::SignInCallback(bool success) {
    // Set on failure too, or whoever waits for the attempt to end would wait forever.
    lastSignInOver = true;
    lastSignInSuccessful = success;
    if (!success) return Log::Warning("Sign-in failed");
    Log::Info("Signed in as: " + Service().GetUserName());
    Service().ShowPopupsAtTop();
}

void PGSManager::ResetGameWithNewCloudSaves() {
    StartRoutine(Reset());
}

Routine PGSManager::Reset() {
    PGSSaveManager& cloud = PGSSaveManager::Instance();
    if (!cloud.IsCloudSaveWorthLoading()) {
        cloud.WipeCloudSave();
    } else if (cloud.AdoptCloudSave()) {
        // Game time almost stands still while the listeners reload from the adopted files and for
        // the frame after. The scale is put back before the restart, so the new scene does not
        // begin slowed.
        Time::SetScale(FROZEN_TIME_SCALE);
        EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
        co_await NextFrame();
        Time::SetScale(1);
        SceneTransitionManager::Instance().RestartGameScene();
    }
    // Reached after a failed adoption too. Uploads still stay off then, because the copy is not in
    // force.
    cloud.EnableCloudSaveSave();
}
