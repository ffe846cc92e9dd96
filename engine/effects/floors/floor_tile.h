// A rectangle of ground about its object, as wide as the object's x scale and as deep as its y scale. The pattern is
// fixed to the world, so tiles of any size meet without a seam and may be moved unnoticed.
#pragma once

#include "engine/render/drawable.h"

struct FloorMaterial;

class FloorTile final : public Drawable {
public:
    // By its name in data/floors; an empty name shows nothing.
    void SetMaterial(std::string_view name);

    void Describe(Fields& fields) override;
    void Submit(RenderView& view) override;

    int order = 0; // where tiles overlap, the higher shows

private:
    const FloorMaterial* material = nullptr;
};
