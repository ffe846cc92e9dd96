/*
 * Listens for Events::Core::Init and on it rewrites the render mode of the enabled key lights.
 */
#include "framework/core/graphics/light_manager.h"

#include "engine/assets/fields.h"
#include "engine/render/key_light.h"
#include "framework/core/events/event_manager.h"

REGISTER_COMPONENT(LightManager);

void LightManager::Describe(Fields& fields) {
    fields("lightsInitialized", lightsInitialized);
}

void LightManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &LightManager::OnInit);
}

void LightManager::OnInit() const {
    // Nothing here sets the flag, so the pass is repeated at each Init; a light enabled later
    // waits for the next one.
    if (lightsInitialized) return;
    for (const Ref<KeyLight>& light : KeyLight::AllEnabled())
        if (light->renderMode == KeyLight::RenderMode::FORCE_VERTEX) light->renderMode = KeyLight::RenderMode::AUTO;
}
