// How an enemy's figure answers to hits: it squashes, flashes white, and at last turns grey and dissolves. Each
// renderer has a material of its own, so no other enemy is touched.
#pragma once

#include "engine/render/models/model_renderer.h"
#include "engine/tweens/tween.h"

#include <vector>

class SceneObject;

class EnemyLook final {
public:
    // Takes the first child of `enemy` as its model, and its child "Aura", if any, as part of its shadow.
    void Attach(SceneObject& enemy);
    // Ends every effect, and makes the figure whole.
    void CleanUpHitEffect();

    // Shrinks the model by a share of its size, and lets it spring back.
    void Squash(float amount);
    // Blends the white flash between two strengths, 0 to 1.
    void FadeWhite(float from, float to, float seconds);
    void Dissolve(float seconds);
    void HideShadow();
    void HideOutline();

private:
    struct Piece {
        Ref<ModelRenderer> renderer;
        ModelRenderer::ShadowPlace shadow;
        bool outlined;
    };

    Ref<SceneObject> model;
    Ref<SceneObject> aura;
    std::vector<Piece> pieces;
    Tween shakeTween;
    Tween flash;
    Tween dissolve;
};
