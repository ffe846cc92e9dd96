#pragma once

class Painter;
class SceneObject;

// Paints a canvas's object and all that shows below it, in sibling order. The painter is in world units.
void PaintTree(Painter& painter, const SceneObject& canvas);
