// The end of a bounded arena about the world's origin: a kerb along its edge, a cliff below that, and the outside
// material from there on, as far as the camera sees. It covers any floor tiles out there.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

struct FloorMaterial;

class ArenaBorder final : public Drawable {
public:
    // Half extents in x and z, infinite on an open side. The kerb takes its colours from the inside material. With an
    // empty name for either material there is no border.
    void Set(Vec2 halfExtents, std::string_view insideMaterial, std::string_view outsideMaterial);

    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

private:
    void SubmitOutside(RenderView& view) const;
    void SubmitKerb(RenderView& view, Rect visible) const;

    Vec2 extents{0};
    const FloorMaterial* inside = nullptr;
    const FloorMaterial* outside = nullptr;
};
