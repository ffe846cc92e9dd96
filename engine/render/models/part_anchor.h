// Makes its object follow a part of the model on its parent: a weapon in a hand, the muzzle of a gun. It takes the
// part's true pose, without the lean, and works without drawing.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <string>

class ModelRenderer;

class PartAnchor final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    Ref<ModelRenderer> renderer;
    std::string part;
    Vec3 point{0}; // where it sits with the part at rest, in the model file's space
};
