/*
 * Sets the outline width once from the screen's width in pixels, as a step of the loading queue.
 */
#include "game/run/presentation/graphics_manager.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/render/renderer.h"
#include "framework/core/lifecycle/resource_manager.h"

REGISTER_COMPONENT(GraphicsManager);

namespace {

// Pixels
constexpr float REFERENCE_SCREEN_WIDTH = 1284;
constexpr float MIN_OUTLINE_WIDTH = 2;

} // namespace

void GraphicsManager::Start() {
    ResourceManager::AddToLoadingQueue(this, &GraphicsManager::Init);
}

void GraphicsManager::Init() const {
    const float scale = float(Engine::GetHost().GetScreen().size.x) / REFERENCE_SCREEN_WIDTH;
    // Truncated to whole pixels: a width of 1080 gives 5.05, so 5; one of 400 gives 1, which is
    // raised to 2.
    Renderer::SetOutlineWidth(std::max(std::trunc(scale * PREFERRED_OUTLINE_WIDTH), MIN_OUTLINE_WIDTH));
}
