// The interface as a player sees it, for scripts, tests and the autopilot to read and to tap.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class SceneObject;

// A snapshot of the objects that can be seen: showing, not transparent, not shrunk to nothing, and neither off the
// screen nor cut off by a mask. One that lies behind another still counts.
class VisibleInterface final {
public:
    VisibleInterface();

    // Without markup, in the order of drawing.
    std::vector<std::string> Texts() const;

    // Those whose centres show, in the order of drawing.
    const std::vector<SceneObject*>& Targets() const { return targets; }

    // The topmost match whose centre shows, or null.
    SceneObject* FindByText(std::string_view text) const;
    SceneObject* FindByPathEnd(std::string_view pathEnd) const;
    // What would catch a press at the object's centre instead of it, or null.
    SceneObject* FindCover(const SceneObject& object) const;

    // In screen pixels.
    static Vec2 CenterOf(const SceneObject& object);

private:
    void Collect(SceneObject& object, Rect clip);

    std::vector<SceneObject*> objects; // in the order of drawing
    std::vector<SceneObject*> targets; // those of them whose centres show
};
