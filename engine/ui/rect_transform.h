// The rectangle of an interface object, in canvas units with y up. Two anchors mark shares of the parent's rectangle;
// the size is the distance between them plus the size delta, and the pivot lies at the anchored position from them.
// The pivot is the object's origin: this component writes the object's local position, and follows it when someone
// else moves the object, so the object's own position, scale and rotation work here as anywhere.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <array>

class RectTransform final : public Component {
public:
    void Describe(Fields& fields) override;

    Vec2 GetAnchorMin() const { return anchorMin; }
    Vec2 GetAnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 share);
    Vec2 GetAnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 GetSizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    // From the lower anchor to the lower left corner, and from the upper anchor to the upper right corner.
    Vec2 GetOffsetMin() const;
    Vec2 GetOffsetMax() const;
    void SetOffsetMin(Vec2 offset);
    void SetOffsetMax(Vec2 offset);
    // Stretches over the whole parent.
    void FillParent();

    // The real size, whatever the anchors.
    Vec2 GetSize() const { return size; }
    void SetSize(Vec2 newSize);
    // In the object's own space, whose origin is the pivot.
    Rect GetRect() const;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> GetWorldCorners() const;

    // Screen points are pixels from the bottom left.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    void OnCreate() override;
    void OnParentChanged() override;

private:
    Rect ParentRect() const;
    // Where the pivot lies in the parent at an anchored position of 0.
    Vec2 AnchorPoint() const;
    // Takes over a move that was made through the object.
    void FollowObject();
    // Places the object and, if the rectangle has changed, its children.
    void Place();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    Vec2 size{100, 100};
    Vec2 placedAt{0, 0};    // the local position last written
    Vec2 placedPivot{0, 0}; // the pivot that the children were placed for
};
