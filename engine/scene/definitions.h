#pragma once

// Finds the definitions in data/scenes, data/templates, data/screens and data/styles.

#include <string_view>
#include <vector>

#include "engine/assets/data_node.h"

namespace Definitions {

// Those of every file below the folder: the root element if it has a name, or else its children.
std::vector<const DataNode*> InFolder(std::string_view folder);

// Fails at `place` when there is no such style.
const DataNode& Style(std::string_view name, const DataPlace& place);
// Throws DataError when there is no such scene.
const DataNode& SceneNamed(std::string_view name);

// Fails on `repeat`, which has the name of `first`.
[[noreturn]] void FailRepeated(const DataNode& repeat, const DataNode& first);

} // namespace Definitions
