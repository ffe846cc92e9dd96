/*
 * Takes a list of shader variants from its template and has the renderer warm them up as one step
 * of the loading queue.
 */
#include "game/run/presentation/shader_manager.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "framework/core/lifecycle/resource_manager.h"

REGISTER_COMPONENT(ShaderManager);

void ShaderManager::Describe(Fields& fields) {
    fields("shaderVariants", shaderVariants);
}

void ShaderManager::Start() {
    ResourceManager::AddToLoadingQueue(this, [](ShaderManager* self) { Renderer::WarmUp(self->shaderVariants); });
}
