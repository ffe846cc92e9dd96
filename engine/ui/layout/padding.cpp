/*
 * Reads the node as Margins and overwrites all four sides of the padding.
 */
#include "engine/ui/layout/padding.h"

#include "engine/ui/placement.h"

void ReadValue(const DataNode& node, Padding& padding) {
    const auto [left, top, right, bottom] = ReadAs<Margins<float>>(node);
    padding = {left, top, right, bottom};
}
