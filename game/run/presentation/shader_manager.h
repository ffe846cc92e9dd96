// Has the shaders of a run compiled behind the loading bar, so that their first use does not stall play.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/settings/app_config.h"

class ShaderManager final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    ShaderVariantCollection shaderVariants;
};
