/*
 * Reads the layer map into a sorted list of index pairs, smaller index first, so that 5 listed
 * under 2 and 2 under 5 give the single pair (2, 5).
 */
#include "engine/physics/layer_matrix.h"

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"

#include <algorithm>
#include <set>

LayerMatrix LoadLayerMatrix() {
    std::set<std::pair<int, int>> pairs;
    for (const DataNode& row : DataFiles::Json("config/layers.json").At("meets").members) {
        const int first = ReadAs<Layer>(Fields::KeyOf(row)).index;
        for (const Layer second : ReadAs<std::vector<Layer>>(row))
            pairs.insert(std::minmax<int>({first, second.index}));
    }
    return {pairs.begin(), pairs.end()};
}
