/*
 * Paints a graphic whole or in part. Paint skips what would be invisible, sets up the painter and
 * hands over to the subclass's PaintContent, directly or through PaintPartly. The default
 * PaintPartly draws the full content under cuts that leave only the filled share.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/skin/palette.h"

#include <cmath>

void Graphic::Describe(Fields& fields) {
    DescribeColor(fields, "color", color);
    fields("fill", fillAmount);
    fields("fillDirection", fillDirection);
    fields("greyscale", greyscale);
    fields("blocksInput", blocksInput);
}

void Graphic::Paint(Painter& painter, Rect rect) const {
    if (color.a <= 0 || fillAmount <= 0) return;
    // Confines the greyscale and the cuts made below to this graphic.
    const Painter::Scope scope(painter);
    if (greyscale) painter.UseGreyscale();
    if (fillAmount < 1) {
        PaintPartly(painter, rect);
    } else {
        PaintContent(painter, rect);
    }
}

RectTransform& Graphic::GetRectTransform() const {
    return Object().Get<RectTransform>();
}

void Graphic::SetFillAmount(float share) {
    fillAmount = Math::Clamp01(share);
}

void Graphic::PaintPartly(Painter& painter, Rect rect) const {
    const Vec2 centre = rect.Center();
    const auto paintUpTo = [&](Vec2 forward) {
        // The cut keeps what lies to the left of the line from its first point to its second. For
        // RIGHT at 0.3 in a rectangle from x = 0 to 100, the edge is at 50 + 100 * (0.3 - 0.5) =
        // 30 and the line points up, so x below 30 remains.
        const Vec2 edge = centre + forward * rect.Size() * (fillAmount - 0.5f);
        painter.Cut(edge, edge + Vec2(-forward.y, forward.x));
        PaintContent(painter, rect);
    };
    // Between two shares of a clockwise turn. Cuts leave a convex area, so it paints half a turn at most.
    const auto paintWedge = [&](float from, float to) {
        const auto hand = [&](float turn) {
            return centre + Vec2(std::sin(2 * Math::PI * turn), std::cos(2 * Math::PI * turn));
        };
        const Painter::Scope scope(painter);
        painter.Cut(hand(from), centre);
        painter.Cut(centre, hand(to));
        PaintContent(painter, rect);
    };
    // Halving keeps each wedge within half a turn: a fill of 0.75 paints 0 to 0.375, then 0.375 to
    // 0.75. PaintContent therefore runs twice.
    const auto paintTurn = [&](float from, float to) {
        paintWedge(from, (from + to) / 2);
        paintWedge((from + to) / 2, to);
    };

    switch (fillDirection) {
    case FillDirection::RIGHT: return paintUpTo({1, 0});
    case FillDirection::LEFT: return paintUpTo({-1, 0});
    case FillDirection::UP: return paintUpTo({0, 1});
    case FillDirection::DOWN: return paintUpTo({0, -1});
    case FillDirection::CLOCKWISE: return paintTurn(0, fillAmount);
    // Turns are measured clockwise from the top, so a fill of 0.25 paints from 0.75 to 1, the
    // upper left quarter.
    case FillDirection::ANTICLOCKWISE: return paintTurn(1 - fillAmount, 1);
    }
}
