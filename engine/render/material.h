// Named colours and numbers that decide how something is drawn. A material from data/materials is shared, so changing
// it changes all that use it; copy it to change one object. Materials never split a batch: their values travel with
// each instance.
#pragma once

#include "engine/core/color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct DataNode;

class Material final {
public:
    static constexpr float FULL_EXPOSURE = 5;

    // The shared material of that name. Throws for an unknown name.
    static std::shared_ptr<Material> Get(std::string_view name);

    // By property name. Those that the material lacks read as 0 and as white; setting one adds it.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    std::string name;
    Color color;        // "_Color": multiplies; with an alpha below 1 a model is see-through
    float exposure = 0; // "_Exposure": the white flash, complete at FULL_EXPOSURE
    float dissolve = 0; // "_DissolveAmount": 0 whole, 1 gone
    float gold = 0;     // "_Gold": 1 replaces every colour with gold of its brightness
    float grey = 0;     // "_Grey": 1 drains all colour

private:
    std::vector<std::pair<std::string, float>> otherFloats;
    std::vector<std::pair<std::string, Color>> otherColors;
};

// A field that names a shared material.
void ReadValue(const DataNode& node, std::shared_ptr<Material>& material);
