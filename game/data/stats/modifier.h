// One layer of a stat: a base value, an addend and a percentage factor. Whoever owns the layer sets its parameters, and
// every stat that contains it follows.
#pragma once

#include "game/data/stats/stat_types.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class Modifier final {
public:
    explicit Modifier(std::string modifierId) : modifierId(std::move(modifierId)) {}

    const std::string& ModifierId() const { return modifierId; }

    float Get(ParameterType type) const { return parameters.at(static_cast<size_t>(type)); }
    // Tells the listeners even when the value is the same as before.
    void Set(ParameterType type, float value);

    // The listener is held weakly: it is called for as long as the caller keeps it.
    void AddListener(std::weak_ptr<std::function<void()>> listener);

private:
    std::string modifierId;
    std::array<float, 3> parameters{};
    std::vector<std::weak_ptr<std::function<void()>>> listeners;
};
