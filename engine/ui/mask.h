// Cuts the object's descendants, and their pointer hits, to its rectangle.
#pragma once

#include "engine/scene/component.h"

class Mask final : public Component {
public:
    void Describe(Fields& fields) override;

    float cornerRadius = 0; // canvas units; round corners cost draw calls, square ones do not
};
