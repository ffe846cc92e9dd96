// Flashes every model below its object red for a moment.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

#include <vector>

class ModelRenderer;

class HitFlash final : public Component {
public:
    // False, and nothing changes, while a flash is still running.
    bool Play();
    void Clear();

    void OnCreate() override;

private:
    struct InitialMaterial {
        Ref<ModelRenderer> renderer;
        Color initial;
    };

    void Redden(float progress) const;

    std::vector<InitialMaterial> initialMaterials;
    Tween flash;
};
