// Sizes the object, about its pivot, to what its layout group or its text needs.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class SizeToContent final : public Component {
public:
    void Describe(Fields& fields) override;

    // The size that it would take; an axis that it does not fit keeps its present length.
    float GetWidth() const;
    float GetHeight(float width) const;
    void Apply();

    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0, 0};
};
