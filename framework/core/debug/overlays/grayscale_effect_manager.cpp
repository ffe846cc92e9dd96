/*
 * Toggle flips one flag and brings the cameras it finds in the scene into line with it. The effect
 * is added to a camera when first needed and from then on enabled or disabled.
 */
#include "framework/core/debug/overlays/grayscale_effect_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/settings/app.h"

REGISTER_COMPONENT(GrayscaleEffectManager);

void GrayscaleEffectManager::Toggle() {
    grayscale = !grayscale;
    for (const Camera* camera : Scene::Current().FindComponents<Camera>()) {
        if (auto* effect = camera->Object().Find<GrayscaleEffect>())
            effect->SetEnabled(grayscale);
        else if (grayscale)
            camera->Object().Add<GrayscaleEffect>();
    }
}

void GrayscaleEffectManager::Start() {
    if (App::GetShortcutsConfig().grayscale) DebugShortcuts::Add(Key::C, "Toggle grayscale", [this] { Toggle(); });
}

void GrayscaleEffect::OnEnable() {
    // The effect takes over the camera's postPass: enabling replaces what was there, and disabling
    // leaves it empty.
    Object().Get<Camera>().postPass = Camera::PostPass{"grayscale", {{"_bwBlend", 1}}};
}

void GrayscaleEffect::OnDisable() {
    Object().Get<Camera>().postPass.reset();
}
