/*
 * Keeps the enabled lights in a list and gives the shader the last of them, so that disabling that
 * one brings back the light enabled before it.
 */
#include "engine/render/key_light.h"

#include "engine/assets/fields.h"
#include "engine/core/app_static.h"

namespace {
AppStatic<std::vector<Ref<KeyLight>>> lights;
}

REGISTER_COMPONENT(KeyLight);

const std::vector<Ref<KeyLight>>& KeyLight::AllEnabled() {
    return *lights;
}

Vec4 KeyLight::Uniform() {
    if (lights->empty()) return {DEFAULT_DIRECTION, 0};
    return {lights->back()->direction, lights->back()->renderMode == RenderMode::FORCE_VERTEX ? 1 : 0};
}

void KeyLight::Describe(Fields& fields) {
    fields("direction", direction);
    fields("renderMode", renderMode);
}

void KeyLight::OnEnable() {
    lights->emplace_back(this);
}

void KeyLight::OnDisable() {
    // References that have become null are dropped in the same pass.
    std::erase_if(*lights, [this](const Ref<KeyLight>& light) { return !light || light == this; });
}
