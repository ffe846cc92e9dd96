// Lends the canvas's painter for drawing at an object in the world.
#pragma once

#include "engine/ui/paint/painter.h"

class RenderView;
class SceneObject;

// While it lives, the painter works in the object's units about its place in the picture, square to the camera.
class WorldPainter final {
public:
    // A low one is painted under the figures drawn in front.
    WorldPainter(RenderView& view, const SceneObject& object, bool low = false);

    Painter* operator->() const { return &painter; }

private:
    Painter& painter;
    Painter::Scope scope;
};
