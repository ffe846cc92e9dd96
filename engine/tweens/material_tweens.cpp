// The tweens of a material's properties.

#include "engine/render/material.h"
#include "engine/tweens/tween_motion.h"

Tween Tween::MaterialFloat(const Referable& owner, std::shared_ptr<Material> material, std::string property, float to,
                           float seconds) {
    // The lambdas share ownership of the material and keep their own copy of the property's name,
    // so the caller need not hold on to either.
    const auto get = [material, property] { return material->GetFloat(property); };
    const auto set = [material, property](float value) { material->SetFloat(property, value); };
    return TweenProperty(owner, to, seconds, get, set);
}

Tween Tween::MaterialColor(const Referable& owner, std::shared_ptr<Material> material, std::string property, Color to,
                           float seconds) {
    const auto get = [material, property] { return material->GetColor(property); };
    // The color is written whole, so two of these tweens on one property overwrite each other.
    const auto set = [material, property](Color value) { material->SetColor(property, value); };
    return TweenProperty(owner, to, seconds, get, set);
}
