/*
 * Switches between a spinner and a label according to ShouldShowWait, and runs the account change
 * as a routine. Refresh is the one place that updates the view; the routines call it whenever the
 * state may have changed, and poll once a frame while they wait.
 */
#include "game/menus/settings/sign_in_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/events/event_manager.h"
#include "game/services/cloud/pgs_manager.h"
#include "game/services/cloud/pgs_save_manager.h"

REGISTER_COMPONENT(SignInButton);

namespace {

constexpr float SIGN_OUT_DELAY = 0.3f; // real seconds

} // namespace

bool SignInButton::ShouldShowWait() {
    // The order matters: the existence check comes first, so Instance is not asked for a manager
    // that does not exist yet.
    return !PGSManager::Exists() || !PGSManager::Instance().IsSignInOver() ||
           !PGSSaveManager::Instance().IsLoadAllOver();
}

void SignInButton::Describe(Fields& fields) {
    fields.Bind("wait", waitGroup);
    fields.Bind("text", textGroup);
    fields.Action("OnPressed", this, &SignInButton::OnPressed);
}

void SignInButton::OnCreate() {
    // Ends a wait or account change still in progress when the game initialises again.
    EventManager::AddListener<Events::Core::Init>(this, [this] { StopAllRoutines(); });
}

void SignInButton::Refresh(bool initial) {
    const bool waiting = ShouldShowWait();
    waitGroup->SetActive(waiting);
    textGroup->Object().SetActive(!waiting);
    if (!waiting)
        textGroup->SetText(PGSManager::Instance().IsSignedIn() ? "Sign out" : "Sign in");
    else if (initial) // A sign-in of this button's own must run on, or its cloud copy would never be judged.
        StartRoutine(RefreshAfterWait());
}

void SignInButton::OnPressed() {
    // A sign-out that is still under way would switch off the uploads of the next sign-in.
    if (ShouldShowWait() || change.IsRunning()) return;
    // The handle is what lets OnPressed refuse a press during the sign-out delay, when the spinner
    // may not be showing.
    change = StartRoutine(PGSManager::Instance().IsSignedIn() ? SignOut() : SignIn());
}

Routine SignInButton::RefreshAfterWait() {
    while (ShouldShowWait()) co_await NextFrame();
    // False, since the wait is over and no second follower is needed.
    Refresh(false);
}

Routine SignInButton::SignIn() {
    PGSManager& account = PGSManager::Instance();
    account.SignIn();
    // Shows the spinner at once. Passing true would start a second waiting routine beside this
    // one.
    Refresh(false);
    while (!account.IsSignInOver()) co_await NextFrame();
    // A failed attempt loads nothing and leaves the progress alone; the button just offers its
    // label again.
    if (!account.WasSignInSuccessful()) co_return Refresh(false);

    PGSSaveManager::Instance().LoadAll(true);
    co_await RefreshAfterWait();
    // Comes only after the load has ended, because it works on the cloud saves that LoadAll
    // fetched.
    account.ResetGameWithNewCloudSaves();
}

Routine SignInButton::SignOut() {
    PGSManager::Instance().SignOut();
    co_await RealSeconds(SIGN_OUT_DELAY);
    // Done after the delay and before the refresh, so the button offers a new sign-in only once
    // the uploads are off.
    PGSSaveManager::Instance().DisableCloudSaveSave();
    Refresh(false);
}
