// The player's games account. It tries to sign in when the game starts, serves the settings' sign-in button, and resets
// the running game with a cloud copy that arrives late.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

class PGSManager final : public Component, public Singleton<PGSManager> {
public:
    // Each only warns when there is nothing to do.
    void SignIn();
    void SignOut();

    bool IsSignedIn() const;
    // Of the last attempt; a sign-out changes neither.
    bool IsSignInOver() const { return lastSignInOver; }
    bool WasSignInSuccessful() const { return lastSignInSuccessful; }

    // After a load: adopts the copy and restarts the game scene if the copy has at least the local play time, else
    // replaces the copy with the local saves. Then uploads begin.
    void ResetGameWithNewCloudSaves();

private:
    void Start() override;
    void Authenticate(bool askedByPlayer);
    void SignInCallback(bool success);
    Routine Reset();

    bool lastSignInOver = false;
    bool lastSignInSuccessful = false;
};
