// Finds what lies under a point of the screen. It follows the order of drawing, but needs nothing to have been drawn.
#pragma once

#include "engine/core/math.h"

class SceneObject;

// The topmost object there with an enabled control or a graphic that blocks input, or null. Hidden canvases, groups
// that let input pass and what a mask cuts off are passed over; opacity does not count.
SceneObject* HitTest(Vec2 screenPoint);
