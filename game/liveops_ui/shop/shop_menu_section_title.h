// A section's ribbon, which can shine to draw the eye to it.
#pragma once

#include "engine/scene/component.h"

class ShopMenuSectionTitle final : public Component {
public:
    void Shine();

private:
    void OnEnable() override;
};
