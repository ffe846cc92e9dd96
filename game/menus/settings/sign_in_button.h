// Signs in to the games account, whose cloud copy may then replace the progress, or out of it. While an attempt or the
// cloud's load is under way it shows a spinner and takes no press.
#pragma once

#include "engine/scene/component.h"

class Text;

class SignInButton final : public Component {
public:
    static bool ShouldShowWait();

    void Describe(Fields& fields) override;

    // With `initial`, a wait that began elsewhere is followed to its end.
    void Refresh(bool initial);
    void OnPressed();

private:
    void OnCreate() override;
    Routine RefreshAfterWait();
    Routine SignIn();
    Routine SignOut();

    Ref<SceneObject> waitGroup;
    Ref<Text> textGroup;
    RoutineHandle change; // the latest sign-in or sign-out
};
