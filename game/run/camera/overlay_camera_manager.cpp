/*
 * Overlay cameras gather in a shared list, and the manager turns that list into an ordered row of
 * Camera refs at Start and again at core Init.
 */
#include "game/run/camera/overlay_camera_manager.h"

#include "engine/core/app_static.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "game/run/camera/overlay_camera.h"

#include <algorithm>

REGISTER_COMPONENT(OverlayCameraManager);

namespace {

// Cameras register when they are created, which may be before the manager is.
AppStatic<std::vector<Ref<OverlayCamera>>> cameras;

} // namespace

void OverlayCameraManager::AddOverlayCamera(OverlayCamera& camera) {
    cameras->emplace_back(camera);
}

void OverlayCameraManager::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &OverlayCameraManager::Rebuild);
    Rebuild();
}

void OverlayCameraManager::Rebuild() {
    // Null refs must go first, since the sort and the loop below dereference what is left. The
    // stable sort keeps equal positions in order of registration.
    std::erase(*cameras, nullptr);
    std::ranges::stable_sort(*cameras, {}, [](const Ref<OverlayCamera>& each) { return each->QueuePosition(); });
    overlayCameras.clear();
    for (const Ref<OverlayCamera>& each : *cameras) overlayCameras.emplace_back(each->Object().Get<Camera>());
}
