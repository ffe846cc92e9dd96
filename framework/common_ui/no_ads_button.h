// Put on any button that offers the no-ads pack: it hides the button for good once the pack is owned, or when there is
// no such offer to take. Whoever shows the button again decides that.
#pragma once

#include "engine/scene/component.h"

class NoAdsButton final : public Component {
private:
    void Update() override;

    bool purchased = false;
    bool isActive = true;
};
