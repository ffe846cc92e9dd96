// Lays its rectangle over the safe area, for layout checks. It is anchored and pivoted at the screen's bottom left.
#pragma once

#include "engine/scene/component.h"

class SafeAreaIndicator final : public Component {
private:
    void Start() override;
};
