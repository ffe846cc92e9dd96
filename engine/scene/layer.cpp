/*
 * Turns layer names into small indices and lists of names into bit masks. Both go through one list
 * read from the configuration, where a name's position is its index, so reordering that list
 * changes what a stored index means.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/data_files.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"

namespace {

// Each layer takes one of the 32 bits in LayerMask::bits; a shift by 32 or more would be
// undefined.
constexpr size_t MAX_LAYERS = 32;

struct LayerNames {
    LayerNames() {
        const DataNode& list = DataFiles::Json("config/layers.json").At("layers");
        ReadValue(list, names);
        if (names.empty() || names.size() > MAX_LAYERS) list.Fail("there must be 1 to 32 layers");
    }

    std::optional<Layer> Find(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? std::nullopt : std::optional(Layer{uint8_t(found - names.begin())});
    }

    std::vector<std::string> names;
};

AppStatic<LayerNames> layers;

} // namespace

Layer Layer::Named(std::string_view name) {
    const std::optional<Layer> layer = layers->Find(name);
    if (!layer) throw std::out_of_range(fmt::format("There is no layer \"{}\"", name));
    return *layer;
}

const std::string& Layer::Name() const {
    return layers->names.at(index);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Indices 0 and 3 give 1 | 8 = 9; a repeated name sets the same bit again.
    for (std::string_view name : names) mask.bits |= 1U << Layer::Named(name).index;
    return mask;
}

void ReadValue(const DataNode& node, Layer& layer) {
    const std::optional<Layer> found = layers->Find(node.text);
    if (!found) node.Fail(fmt::format("no layer \"{}\"", node.text));
    layer = *found;
}

void ReadValue(const DataNode& node, LayerMask& mask) {
    // Bits from an earlier value must not survive.
    mask = {};
    for (Layer layer : ReadAs<std::vector<Layer>>(node)) mask.bits |= 1U << layer.index;
}
