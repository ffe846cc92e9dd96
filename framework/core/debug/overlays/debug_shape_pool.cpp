/*
 * Shapes circulate between two lists: TakeShape moves one from idle to live, and RetireExpired
 * deactivates it and moves it back.
 */
#include "framework/core/debug/overlays/debug_shape_pool.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

void DebugShapePool::Describe(Fields& fields) {
    fields.Required("template", shapeTemplate);
}

void DebugShapePool::Init(SceneObject& parent) {
    if (!debugParent) debugParent = parent;
}

SceneObject& DebugShapePool::TakeShape(float duration) {
    // Retiring first makes shapes that ran out by this frame available before a new one is
    // created.
    RetireExpired();
    while (!idle.empty() && !idle.back()) idle.pop_back();
    if (idle.empty()) idle.emplace_back(shapeTemplate->Instantiate(debugParent ? debugParent.Get() : &Object()));

    SceneObject& shape = *idle.back();
    idle.pop_back();
    shape.SetActive(true);
    live.push_back({shape, Time::FrameCount(), Time::Real(), duration});
    return shape;
}

bool DebugShapePool::Lease::IsExpired() const {
    // A shape taken in frame 100 with duration 0 stays through that frame and expires in frame
    // 101.
    if (duration == 0) return Time::FrameCount() > startFrame;
    return duration > 0 && Time::Real() - startTime >= duration;
}

// Once a frame, whoever asks first.
void DebugShapePool::RetireExpired() {
    if (std::exchange(retiredInFrame, Time::FrameCount()) == Time::FrameCount()) return;
    std::erase_if(live, [this](const Lease& lease) {
        if (!lease.IsExpired()) return false;
        // The shape may have been destroyed meanwhile. Its empty reference still goes to the idle
        // list, where TakeShape discards it.
        if (lease.shape) lease.shape->SetActive(false);
        idle.push_back(lease.shape);
        return true;
    });
}
