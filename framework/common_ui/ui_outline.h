// A band along the rounded border of its rectangle. A texture runs once around it in u, and across it in v.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/paint/painter.h"

class UiOutline final : public Graphic {
public:
    NESTED_ENUM(Type, OUTER = 0, INNER = 1);

    struct Mesh {
        std::vector<MeshVertex> vertices;
        std::vector<int> triangles;
    };

    void Describe(Fields& fields) override;

    // Clockwise, from the bottom of the bottom left corner.
    Mesh BuildMesh(Rect rect) const;

    Type outlineType = Type::OUTER;
    const Icon* texture = nullptr;
    float outlineWidth = 100; // canvas units
    float cornerRadius = 50;  // canvas units
    int cornerSegments = 1;   // steps to a quarter circle
    float mappingBias = 0.5f; // where across the band its length is measured: 0 at the border, 1 at the far edge
    bool fillCenter = false;

private:
    void PaintContent(Painter& painter, Rect rect) const override;
    std::vector<MeshVertex> BuildVertices(Rect rect) const;
    int VerticesPerStep() const { return fillCenter ? 3 : 2; }
};
