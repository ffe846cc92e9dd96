// Lets code colour an object without knowing whether it is a picture or a text.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

class ColoredUiElement final : public Component {
public:
    void SetColor(Color color);
};
