// Anything that the canvas draws in an object's rectangle. A subclass paints itself afresh for every drawn frame, so
// nothing needs marking as changed.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Painter;
class RectTransform;

// Which way a partly filled graphic grows. The turning ones start at the top.
NAMED_ENUM(FillDirection, RIGHT, LEFT, UP, DOWN, CLOCKWISE, ANTICLOCKWISE);

class Graphic : public Component {
public:
    void Describe(Fields& fields) override;

    // Paints in the object's own space. The painter already holds the transform, masks and group opacity.
    void Paint(Painter& painter, Rect rect) const;

    // The size that a layout should give it; 0 for no wish.
    virtual float GetPreferredWidth() const { return 0; }
    virtual float GetPreferredHeight(float /*width*/) const { return 0; }

    RectTransform& GetRectTransform() const;

    Color GetColor() const { return color; }
    void SetColor(Color tint) { color = tint; }
    float GetAlpha() const { return color.a; }
    void SetAlpha(float opacity) { color.a = opacity; }
    // The share that is shown, from 0 to 1.
    float GetFillAmount() const { return fillAmount; }
    void SetFillAmount(float share);

    FillDirection fillDirection = FillDirection::RIGHT;
    bool greyscale = false;
    bool blocksInput = false; // whether the pointer hits it

protected:
    virtual void PaintContent(Painter& painter, Rect rect) const = 0;
    // Paints the filled share; by default the whole, cut off.
    virtual void PaintPartly(Painter& painter, Rect rect) const;

private:
    Color color{1, 1, 1, 1};
    float fillAmount = 1;
};
