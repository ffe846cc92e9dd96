// The start-up screen. It fills its parent and shows the version in its child "Version".
#pragma once

#include "engine/scene/component.h"

class LoadingUi final : public Component {
private:
    void Start() override;
};
