// How a walk over the interface leaves out what is hidden.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

// Whether a walk down a showing canvas enters this child. A canvas that sorts itself gets a walk of its own.
inline bool ShowsWithParent(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    const Canvas* canvas = child.Find<Canvas>();
    return !canvas || (canvas->IsEnabled() && !canvas->SortsItself());
}
