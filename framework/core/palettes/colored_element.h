// Colours the shared material of its object's model from a palette, and with it all that use that material.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"

#include <string>

class ColoredElement final : public Component {
public:
    NESTED_ENUM(Type, NONE = 0, MESH = 1);

    void Describe(Fields& fields) override;

    // Shifted white when there is no such palette. Groups are not searched.
    Color GetColor() const;
    // Call this after changing the fields below.
    void Apply() const;

    std::string palette;
    int colorIndex = 0;
    float saturationOffset = 0;
    float valueOffset = 0;
    Type type = Type::NONE;

private:
    void Start() override;
};
