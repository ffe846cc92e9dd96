// Pushes remote values into every field marked with a RemoteAttribute: when new values are announced, and in a
// development build when R is pressed.
#pragma once

#include "engine/scene/component.h"

class RemoteConfigSyncManager final : public Component {
private:
    void Start() override;
    void Update() override;
};
