// The arrow that bounces on a worn piece which can be upgraded.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class UpgradeNotification final : public Component {
public:
    void SetActive(bool active);

private:
    Tween bounce;
};
