/*
 * Holds the shadow at a fixed height with its first rotation, and scales it by the height of its
 * object.
 */
#include "game/run/effects/shadow.h"

#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Shadow);
REGISTER_COMPONENT(SimpleShadow);

namespace {

constexpr float HEIGHT_TOLERANCE = 1e-6f * Shadow::SHADOW_HEIGHT;

} // namespace

void Shadow::Start() {
    shadow = Object().Child(0);
    initialRotation = shadow->Rotation();
}

void Shadow::LateUpdate() {
    if (std::abs(shadow->Position().y - SHADOW_HEIGHT) < HEIGHT_TOLERANCE) return;
    shadow->SetPosition(Math::Flat(Object().Child("..").Position()) + Math::UP * SHADOW_HEIGHT);
    shadow->SetRotation(initialRotation);
    // At a height of 5 the scale is 0.75, and from 20 upward the clamp holds it at 0.
    shadow->SetLocalScale(1 - Math::Clamp01(Object().Position().y / MAX_SHADOW_DISTANCE));
}
