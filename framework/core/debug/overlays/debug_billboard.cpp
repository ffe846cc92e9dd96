/*
 * Turns the object each frame along the line from the main camera to itself; without a main camera
 * the rotation stays as it was.
 */
#include "framework/core/debug/overlays/debug_billboard.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(DebugBillboard);

void DebugBillboard::Update() {
    if (const Camera* camera = Camera::Main())
        Object().SetRotation(Math::LookRotation(Object().Position() - camera->Object().Position(), up));
}
