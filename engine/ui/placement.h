// How data says where something lies in a rectangle.
#pragma once

#include "engine/assets/fields.h"

// A name such as "top-left" or "fill-bottom", a point "x y", or two corners "x y x y"; all in shares of a rectangle
// from its bottom left.
struct Anchors {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};
};
void ReadValue(const DataNode& node, Anchors& anchors);

// "all", "sides ends" or "left top right bottom".
template <class T>
struct Margins {
    T left{}, top{}, right{}, bottom{};
};

template <class T>
void ReadValue(const DataNode& node, Margins<T>& margins) {
    const auto values = ReadAs<std::vector<T>>(node);
    const size_t count = values.size();
    if (count != 1 && count != 2 && count != 4) node.Fail("expected 1, 2 or 4 margins");
    margins = {values[0], values[1 % count], values[2 % count], values[3 % count]};
}
