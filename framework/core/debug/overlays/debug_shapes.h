// Lines and texts that a developer drops into the world. The caller sets the points, or the text and the position.
#pragma once

#include "framework/core/debug/overlays/debug_shape_pool.h"
#include "framework/core/lifecycle/singleton.h"

class Line;
class WorldText;

namespace VInternal {

class DebugLineManager final : public DebugShapePool, public Singleton<DebugLineManager> {
public:
    Line& GetLine(float duration);
};

class DebugTextManager final : public DebugShapePool, public Singleton<DebugTextManager> {
public:
    WorldText& GetText(float duration);
};

} // namespace VInternal
