// A laser or a bolt of lightning between two points of its object. By default it is one unit long about the object's
// centre, so the object's z scale is its length; the x scale multiplies its width.
#pragma once

#include "engine/effects/ribbons/ribbon.h"

class Beam final : public Ribbon {
public:
    Beam() : Ribbon("laser") {}

    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    Vec3 from{0, 0, -0.5f};
    Vec3 to{0, 0, 0.5f};
    float start = 0; // the stretch that is shown, in shares of the way
    float end = 1;
    float flicker = 0.12f; // share by which the width trembles
    float jitter = 0;      // units by which it zigzags, as lightning
    float flare = 2;       // size of the lights at its ends, in widths

private:
    std::vector<PathPoint> Path(Vec3 viewForward) const;
};
