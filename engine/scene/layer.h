#pragma once

// Layers sort objects for cameras and for physics. Their names are the list "layers" of data/config/layers.json, at
// most 32; the first is the default.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

struct DataNode;

struct Layer {
    // Throws for an unknown name.
    static Layer Named(std::string_view name);

    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

    uint8_t index = 0;
};

struct LayerMask {
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0U}; }

    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }

    uint32_t bits = 0;
};

void ReadValue(const DataNode& node, Layer& layer);
// A list of names.
void ReadValue(const DataNode& node, LayerMask& mask);
