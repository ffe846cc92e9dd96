// A ribbon through given points.
#pragma once

#include "engine/effects/ribbons/ribbon.h"

class Line final : public Ribbon {
public:
    Line() : Ribbon("band") {}

    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    std::vector<Vec3> points;
    bool inWorld = false; // whether the points are the world's rather than the object's
};
