/*
 * Plays hit effects on an enemy's model and materials, and undoes them. Attach must come first: it
 * finds the renderers and notes their shadow and outline, which the Hide methods switch off and
 * CleanUpHitEffect puts back. The tweens are kept as members so that a new effect or the clean-up
 * can stop the old one.
 */
#include "game/enemies/enemy_look.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr float SQUASH_DURATION = 0.17f; // seconds
constexpr int SQUASH_VIBRATO = 20;
constexpr float SQUASH_ELASTICITY = 0.85f;

void SetMaterialWhiteProgress(Material& material, float progress) {
    material.exposure = progress * Material::FULL_EXPOSURE;
}

void SetMaterialGrayscaleProgress(Material& material, float progress) {
    // Clamped because Dissolve passes up to 2: a progress of 0.25 gives half grey, and from 0.5 on
    // it stays at 1.
    material.grey = Math::Clamp01(progress);
}

} // namespace

void EnemyLook::Attach(SceneObject& enemy) {
    model = enemy.Child(0);
    aura = enemy.FindChild("Aura");
    for (ModelRenderer* renderer : enemy.FindAllInChildren<ModelRenderer>())
        pieces.push_back({renderer, renderer->shadow, renderer->outlined});
}

void EnemyLook::CleanUpHitEffect() {
    // Completed rather than killed, so that the model ends at its full size and not in mid-squash.
    shakeTween.Complete();
    // Both stop before the materials are reset, or their next step would colour the figure again.
    flash.Kill();
    dissolve.Kill();
    if (aura) aura->SetActive(true);
    for (const Piece& piece : pieces) {
        piece.renderer->ResetMaterial();
        piece.renderer->shadow = piece.shadow;
        piece.renderer->outlined = piece.outlined;
    }
}

void EnemyLook::Squash(float amount) {
    shakeTween.Complete();
    shakeTween = Tween::PunchScale(*model, Vec3(-amount), SQUASH_DURATION, SQUASH_VIBRATO, SQUASH_ELASTICITY).Linear();
}

void EnemyLook::FadeWhite(float from, float to, float seconds) {
    const auto show = [this](float white) {
        for (const Piece& piece : pieces) SetMaterialWhiteProgress(*piece.renderer->OwnMaterial(), white);
    };
    // Two flashes at once would both write the exposure.
    flash.Kill();
    flash = Tween::Value(*model, from, to, seconds, show).Linear();
}

// The colour has drained by the time that half of the figure is gone.
void EnemyLook::Dissolve(float seconds) {
    const auto show = [this](float progress) {
        for (const Piece& piece : pieces) {
            Material& material = *piece.renderer->OwnMaterial();
            material.dissolve = progress;
            SetMaterialGrayscaleProgress(material, 2 * progress);
        }
    };
    dissolve = Tween::Value(*model, 0.0f, 1.0f, seconds, show).Linear();
}

void EnemyLook::HideShadow() {
    if (aura) aura->SetActive(false);
    for (const Piece& piece : pieces) piece.renderer->shadow = ModelRenderer::ShadowPlace::NONE;
}

void EnemyLook::HideOutline() {
    for (const Piece& piece : pieces) piece.renderer->outlined = false;
}
