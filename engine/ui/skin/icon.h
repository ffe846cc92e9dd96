// A vector picture: an SVG file anywhere below data/icons, named by its stem, or a recoloured variant of one, which an
// XML file there defines.
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

struct DataNode;
struct Palette;

struct Icon {
    // Throws if there is none of that name.
    static const Icon& Get(std::string_view name);
    // In the order of their folders and names.
    static std::vector<const Icon*> All();

    // Its text with the shades of the primary palette exchanged for those of another.
    std::string InPalette(const Palette& palette) const;

    std::string name;
    std::string folder; // that defines it
    std::string svg;
    Vec2 size{0, 0};     // of its view box
    bool isSoft = false; // data-soft="true": it has no edges, so the size of its view box does for any screen
};
void ReadValue(const DataNode& node, const Icon*& icon);
