// The interface's colours, from data/palettes.xml: single named ones, and sets of three shades for the roles that a
// button, a tile or a bar can have.
#pragma once

#include "engine/core/color.h"

class Fields;
struct DataNode;

struct Palette {
    // Throws if there is none of that name.
    static const Palette& Get(std::string_view name);

    // The member that "light", "base" or "lip" stands for, or null.
    using Shade = Color Palette::*;
    static Shade FindShade(std::string_view name);

    std::string name;
    Color light, base, lip;
};
void ReadValue(const DataNode& node, const Palette*& palette);

// "#rrggbb", "#rrggbbaa", a name ("gain") or a shade ("epic.light"), with an optional opacity in percent ("ink/40").
std::optional<Color> FindColor(std::string_view text);
// The same; fails at the node if it is none.
Color ReadColor(const DataNode& node);
// A field that takes such a colour.
void DescribeColor(Fields& fields, std::string_view name, Color& color);
// One that can also be "none".
void DescribeColor(Fields& fields, std::string_view name, std::optional<Color>& color);
