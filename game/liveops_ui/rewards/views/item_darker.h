// Dims a tile, or one of its badges, with the child "DarkMask".
#pragma once

#include "engine/scene/component.h"

class ItemDarker final : public Component {
public:
    void Describe(Fields& fields) override;
    void SetDarkMask(bool active);

private:
    float alpha = 180 / 255.0f;
};
