// A bar at the bottom of the screen that holds the room for the banner ad. It goes for good when no banner can come.
#pragma once

#include "engine/scene/component.h"

class AdBar final : public Component {
public:
    // Removes the bar, or grows it, once, by the screen's bottom inset.
    void Check();

private:
    void Start() override;

    bool safeAreaInitialized = false;
};
