#include "engine/effects/ribbons/trail.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Trail);

namespace {

constexpr float HEAD_WIDTHS = 1.3f;
constexpr float MIN_SPACING = 0.15f;
// Marks much closer than the ribbon is wide would make it fold over itself in a turn.
constexpr float SPACING_PER_WIDTH = 0.3f;

} // namespace

Trail::Trail() : Ribbon("smear") {
    endWidth = 0;
    endColor.a = 0;
}

void Trail::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("head", head);
    fields("time", time);
    fields.Check(time > 0, "the time must be positive");
}

void Trail::OnEnable() {
    Ribbon::OnEnable();
    Clear();
}

void Trail::LateUpdate() {
    const Mark here{Object().DrawPosition(), Time::Now()};
    const float spacing = std::max(MIN_SPACING, startWidth * SPACING_PER_WIDTH);
    // The first mark rides on the object until it is far enough from the second to be left behind.
    if (marks.size() < 2 || glm::distance(marks[0].position, marks[1].position) >= spacing) {
        marks.push_front(here);
    } else {
        marks.front() = here;
    }
    // One expired mark stays, for the end to slide toward the next.
    while (marks.size() > 2 && here.time - marks[marks.size() - 2].time >= time) marks.pop_back();
}

std::vector<Ribbon::PathPoint> Trail::Path() const {
    std::vector<PathPoint> path;
    path.reserve(marks.size());
    for (const Mark& mark : marks) {
        const PathPoint point{mark.position, float(marks.front().time - mark.time) / time};
        if (point.share > 1) {
            const PathPoint last = path.back();
            path.push_back(
                {Math::Lerp(last.position, point.position, Math::InverseLerp(last.share, point.share, 1)), 1});
            break;
        }
        if (path.empty() || path.back().position != point.position) path.push_back(point);
    }
    return path;
}

float Trail::Length() const {
    const std::vector<PathPoint> path = Path();
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1].position, path[i].position);
    return length;
}

void Trail::Submit(RenderView& view) {
    const std::vector<PathPoint> path = Path();
    if (path.size() < 2) return;
    SubmitPath(view, path, 1);
    if (head) SubmitCap(view, *head, path.front(), HEAD_WIDTHS);
}
