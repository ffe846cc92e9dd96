/*
 * Computes a rectangle from its parent's rectangle, the anchors, the pivot and the size delta, and
 * writes the pivot's place to the object's local position. Setters change their inputs and end in
 * Place, which passes a changed size or pivot on to the children. `placedAt` remembers the last
 * position written, so a difference from the object's position reveals a move made from outside.
 * FollowObject must take such a move over before Place runs, or it is overwritten.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

REGISTER_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
    std::optional<Anchors> anchors;
    std::optional<Margins<float>> margins;
    Anchors pivotPoint;
    Vec2 at{0, 0}, fixedSize{0, 0};
    fields("anchor", anchors);
    fields("margin", margins);
    fields("pivot", pivotPoint);
    const bool hasPosition = fields("at", at), hasSize = fields("size", fixedSize);
    if (!fields.IsLoading()) return;

    // Margins, or neither a position nor a size, mean filling the parent; a position or size
    // without margins means its centre.
    if (!anchors) anchors = margins || !(hasPosition || hasSize) ? Anchors{{0, 0}, {1, 1}} : Anchors{};
    anchorMin = anchors->min;
    anchorMax = anchors->max;
    pivot = pivotPoint.min;

    const auto [left, top, right, bottom] = margins.value_or(Margins<float>{});
    const Vec2 lower{left, bottom}, upper{right, top};
    const glm::bvec2 stretched = glm::notEqual(anchorMin, anchorMax);
    // Decided for each axis: where the anchors differ the margins set the size, elsewhere the
    // fixed size does and margins are ignored. In a parent 200 wide, margins of 10 and 30 give a
    // delta of -40 and, with a pivot of 0.5, a position of -10. The rectangle then runs from 10 to
    // 170.
    sizeDelta = glm::mix(fixedSize, -lower - upper, stretched);
    anchoredPosition = at + glm::mix(Vec2(0), lower + sizeDelta * pivot, stretched);
    Place();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    FollowObject();
    anchorMin = min;
    anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vec2 share) {
    FollowObject();
    pivot = share;
    Place();
}

Vec2 RectTransform::GetAnchoredPosition() const {
    return anchoredPosition + (Vec2(Object().LocalPosition()) - placedAt);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Replaces any move made through the object, so there is nothing to follow first.
    anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    FollowObject();
    sizeDelta = delta;
    Place();
}

Vec2 RectTransform::GetOffsetMin() const {
    return GetAnchoredPosition() - sizeDelta * pivot;
}

Vec2 RectTransform::GetOffsetMax() const {
    return GetAnchoredPosition() + sizeDelta * (1.0f - pivot);
}

void RectTransform::SetOffsetMin(Vec2 offset) {
    // Measured with the old size and position, so it has to come before either changes, and the
    // upper corner stays put. With offsets of 0 and 100 and a pivot of 0.5, a new lower offset of
    // 20 gives a size delta of 80 and a position of 60.
    sizeDelta = GetOffsetMax() - offset;
    SetAnchoredPosition(offset + sizeDelta * pivot);
}

void RectTransform::SetOffsetMax(Vec2 offset) {
    sizeDelta = offset - GetOffsetMin();
    SetAnchoredPosition(offset - sizeDelta * (1.0f - pivot));
}

void RectTransform::FillParent() {
    anchorMin = sizeDelta = {0, 0};
    anchorMax = {1, 1};
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(Vec2 newSize) {
    // Solves the size formula in Place for the delta: 150 wanted in a parent of 200 that is fully
    // spanned gives -50.
    SetSizeDelta(newSize - ParentRect().Size() * (anchorMax - anchorMin));
}

Rect RectTransform::GetRect() const {
    return Rect::FromSize(-size * pivot, size);
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const auto [min, max] = GetRect();
    const auto corner = [this](float x, float y) { return Object().LocalToWorld({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Object().WorldToLocal(Canvas::ScreenToWorld(screenPoint));
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const {
    return Canvas::WorldToScreen(Object().LocalToWorld({localPoint, 0}));
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Vec3 scale = Object().WorldScale();
    // A scale of zero cannot be inverted, so it is ruled out before the point is converted.
    return scale.x != 0 && scale.y != 0 && GetRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnCreate() {
    FollowObject();
    Place();
}

void RectTransform::OnParentChanged() {
    // If the change of parent has rewritten the local position, the object is meant to stay where it was.
    const Vec2 position = Object().LocalPosition();
    if (position != placedAt) anchoredPosition = position - AnchorPoint();
    Place();
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    const auto* parentTransform = parent ? parent->Find<RectTransform>() : nullptr;
    // Without a parent rectangle the anchors have no effect: the anchor point is 0 and the size
    // equals the size delta.
    return parentTransform ? parentTransform->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::FollowObject() {
    // The order matters: the move is measured against the old `placedAt`, and updating that first
    // would lose it.
    anchoredPosition = GetAnchoredPosition();
    placedAt = Object().LocalPosition();
}

void RectTransform::Place() {
    placedAt = AnchorPoint() + anchoredPosition;
    if (const Vec3 old = Object().LocalPosition(); Vec2(old) != placedAt) Object().SetLocalPosition({placedAt, old.z});

    const Vec2 newSize = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    // Children depend on this rectangle only through its size and pivot, so a mere move stops
    // here. Both are stored before the loop, as the children read them through ParentRect.
    if (newSize == size && pivot == placedPivot) return;
    size = newSize;
    placedPivot = pivot;
    for (const SceneObject* child : Object().Children()) {
        if (auto* childTransform = child->Find<RectTransform>()) {
            childTransform->FollowObject();
            childTransform->Place();
        }
    }
}
