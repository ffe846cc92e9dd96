// The badge on a button that plays an advert: its image or, on Google Play, its child "Text".
#pragma once

#include "engine/scene/component.h"

class AdIcon final : public Component {
public:
    void SetIconActive(bool active);

private:
    void Start() override;
};
