// Which layers meet, from the map "meets" of data/config/layers.json.
#pragma once

#include "engine/scene/layer.h"

#include <utility>
#include <vector>

inline constexpr int MAX_LAYERS = 32;

// Each pair once, by the layers' indices.
using LayerMatrix = std::vector<std::pair<int, int>>;

LayerMatrix LoadLayerMatrix();
