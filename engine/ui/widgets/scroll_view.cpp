/*
 * The content's own position is the scroll state: GetTravel derives the travel from it and
 * SetTravel moves it by the difference. LateUpdate either measures the speed of a drag or lets the
 * content coast with what is left of flick, wheel and stretch, then shows the result on the
 * scrollbar. A press, a new drag or a set position clears the pending motion.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scrollbar.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates of exponential approach, a second.
constexpr float FRICTION = 2.5f;
constexpr float EDGE_FRICTION = 28;
constexpr float SPRING = 12;
constexpr float VELOCITY_TRACKING = 20;
constexpr float WHEEL_EASING = 18;

constexpr float MAX_STRETCH = 220; // canvas units that a drag can pull past an end
constexpr float WHEEL_STEP = 110;  // canvas units a notch
constexpr float REST_SPEED = 8;    // canvas units a second
constexpr float REST_DISTANCE = 0.2f;

// Travel grows as the content moves left and up.
constexpr Vec2 TRAVEL_SIGN{-1, 1};

float Decay(float rate, float seconds) {
    // The share that is left after so many seconds. Shares of successive frames multiply to that
    // of the whole time, so the motion hardly depends on the frame rate. A rate of 12 leaves about
    // 0.30 after 0.1 s.
    return std::exp(-rate * seconds);
}

Vec2 ZeroBelow(Vec2 vector, float least) {
    // Works on each axis by itself. Exponential decay never quite reaches zero, so without this
    // cut the motion would creep on.
    return vector * glm::step(least, glm::abs(vector));
}

} // namespace

void ScrollView::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Bind("viewport", viewport);
    fields.Bind("content", content);
    fields("scrollbar", scrollbar);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

float ScrollView::GetVerticalPosition() const {
    return 1 - Math::InverseLerp(0, GetRange().y, GetTravel().y);
}

void ScrollView::SetVerticalPosition(float position) {
    // The range comes from the content's size, which must be up to date before the position is
    // turned into travel.
    Layout::Rebuild(content->Object());
    StopMotion();
    SetTravel({GetTravel().x, Math::Lerp(GetRange().y, 0.0f, position)});
}

Vec2 ScrollView::GetTravel() const {
    const Vec2 origin(content->Object().LocalPosition());
    const Rect view = viewport->GetRect();
    const Rect page = content->GetRect();
    // Compares edges in the viewport's space, left with left and top with top, so the content's
    // pivot does not matter.
    return {view.min.x - origin.x - page.min.x, origin.y + page.max.y - view.max.y};
}

void ScrollView::StopMotion() {
    velocity = wheelTravel = Vec2(0);
}

void ScrollView::OnCreate() {
    if (scrollbar) scrollbar->onValueChanged.AddListener(this, &ScrollView::SetVerticalPosition);
}

void ScrollView::OnDisable() {
    dragging = false;
    StopMotion();
}

void ScrollView::LateUpdate() {
    // TrackVelocity divides by the frame's time, so a frame of no length is skipped.
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) dragging ? TrackVelocity(seconds) : Coast(seconds);
    if (!scrollbar) return;
    scrollbar->SetInteractable(vertical && IsInteractable());
    // Follow fires no event. SetValue here would call SetVerticalPosition back and stop the motion
    // in every frame.
    scrollbar->Follow(GetVerticalPosition(), viewport->GetSize().y / std::max(content->GetSize().y, 1.0f));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!AnswersInput()) return;
    dragging = true;
    grabPoint = viewport->ScreenToLocal(event.position);
    grabTravel = lastTravel = GetTravel();
    StopMotion();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const Vec2 wanted = grabTravel + (viewport->ScreenToLocal(event.position) - grabPoint) * TRAVEL_SIGN;
    const Vec2 allowed = glm::clamp(wanted, Vec2(0), GetRange());
    const Vec2 pull = wanted - allowed;
    // The pull past an end is softened: it starts at half the pointer's pace and nears MAX_STRETCH
    // without reaching it. A pull of 440 gives 440 * 220 / 880 = 110.
    const Vec2 stretch = pull * MAX_STRETCH / (glm::abs(pull) + 2 * MAX_STRETCH);
    // A freedom of 0 keeps the present travel on that axis.
    SetTravel(glm::mix(GetTravel(), allowed + stretch, GetFreedom()));
}

void ScrollView::OnWheel(float notches) {
    if (!AnswersInput()) return;
    velocity = Vec2(0);
    // Positive notches lessen the travel. With `vertical` on, the wheel moves that axis alone,
    // even if `horizontal` is on too.
    wheelTravel -= notches * WHEEL_STEP * (vertical ? Vec2(0, 1) : GetFreedom());
}

Vec2 ScrollView::GetRange() const {
    return glm::max(content->GetSize() - viewport->GetSize(), 0.0f);
}

void ScrollView::SetTravel(Vec2 travel) {
    const Vec2 move = (travel - GetTravel()) * TRAVEL_SIGN;
    if (move != Vec2(0)) content->SetAnchoredPosition(content->GetAnchoredPosition() + move);
}

void ScrollView::TrackVelocity(float seconds) {
    const Vec2 travel = GetTravel();
    // Blends the newest speed with the old one: after 0.05 s the old one weighs about 0.37. A
    // pointer held still before it lifts thus lets the speed fade, and no flick follows.
    velocity = glm::mix((travel - lastTravel) / seconds, velocity, Decay(VELOCITY_TRACKING, seconds));
    lastTravel = travel;
}

void ScrollView::Coast(float seconds) {
    const Vec2 start = GetTravel();
    // How far the content is past an end, with its sign; 0 within the range and on a locked axis.
    const Vec2 excess = (start - glm::clamp(start, Vec2(0), GetRange())) * GetFreedom();
    const Vec2 wheelLeft = ZeroBelow(wheelTravel * Decay(WHEEL_EASING, seconds), REST_DISTANCE);
    // The wheel's share of this frame is what its remainder loses. Of 110 units, about 28.5 go in
    // 1/60 s. The clamp keeps the wheel from stretching the content past an end.
    const Vec2 wheeled = glm::clamp(start - excess + wheelTravel - wheelLeft, Vec2(0), GetRange());
    wheelTravel = wheelLeft;

    // Past an end the glide is braked much harder, so that the spring soon wins.
    for (int axis = 0; axis < 2; ++axis) velocity[axis] *= Decay(excess[axis] == 0 ? FRICTION : EDGE_FRICTION, seconds);
    velocity = ZeroBelow(velocity, REST_SPEED);
    const Vec2 travel = wheeled + ZeroBelow(excess * Decay(SPRING, seconds), REST_DISTANCE) + velocity * seconds;
    SetTravel(glm::mix(start, travel, GetFreedom()));
}
