/*
 * A camera enrols itself on creation, and its queue position is read later, when the manager
 * rebuilds the order.
 */
#include "game/run/camera/overlay_camera.h"

#include "engine/assets/fields.h"
#include "game/run/camera/overlay_camera_manager.h"

REGISTER_COMPONENT(OverlayCamera);

void OverlayCamera::Describe(Fields& fields) {
    fields("queuePosition", queuePosition);
}

void OverlayCamera::OnCreate() {
    OverlayCameraManager::AddOverlayCamera(*this);
}
