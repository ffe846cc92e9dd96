/*
 * Draws a ribbon between two points of the object, straight or as a zigzag. Submit has Path build
 * the points anew on each call, since object, view and time may have changed, and passes them to
 * SubmitPath with a width that flickers. Two caps then light up each end of the same path.
 */
#include "engine/effects/ribbons/beam.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/effects/sprites/sprite_shape.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Beam);

namespace {

constexpr double FLICKER_SPEED = 55; // radians a second
constexpr double ZIGZAGS_A_SECOND = 18;
constexpr float ZIGZAG_LENGTH = 0.9f;
constexpr int MAX_ZIGZAGS = 64;

} // namespace

void Beam::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("from", from);
    fields("to", to);
    fields("start", start);
    fields("end", end);
    fields("flicker", flicker);
    fields("jitter", jitter);
    fields("flare", flare);
}

std::vector<Ribbon::PathPoint> Beam::Path(Vec3 viewForward) const {
    const Vec3 span = Object().LocalToWorld(to) - Object().LocalToWorld(from);
    // The offset between DrawPosition and Position moves the beam to where the object is drawn.
    const Vec3 origin = Object().LocalToWorld(from) + Object().DrawPosition() - Object().Position();
    const float length = glm::length(span) * (end - start);
    if (length <= 0) return {};

    // A length of 10 gives 11 steps. At least 2 are taken, so that even a short bolt has a bend
    // between its fixed ends.
    const int steps = jitter > 0 ? Math::Clamp(int(length / ZIGZAG_LENGTH), 2, MAX_ZIGZAGS) : 1;
    const Vec3 sideways = Math::Normalized(glm::cross(span, viewForward)) * jitter;
    // The seed changes 18 times a second and includes the object's id, so a bolt holds its form in
    // between and differs from its neighbours.
    RandomStream random(uint64_t(Time::Now() * ZIGZAGS_A_SECOND) << 32 | Object().Id());
    std::vector<PathPoint> path;
    for (int step = 0; step <= steps; ++step) {
        const float share = Math::Lerp(start, end, float(step) / float(steps));
        // The ends stay on the line, where the caps sit. Between them the side alternates, but a
        // negative draw crosses over a little.
        const float swing = step == 0 || step == steps ? 0 : random.Range(-0.3f, 1.0f) * (step % 2 == 0 ? 1.0f : -1.0f);
        path.push_back({origin + span * share + sideways * swing, share});
    }
    return path;
}

void Beam::Submit(RenderView& view) {
    const std::vector<PathPoint> path = Path(view.forward);
    if (path.empty()) return;
    // A flicker of 0.12 swings the width between 0.88 and 1.12 times.
    const float widthScale = Object().WorldScale().x * (1 + flicker * float(std::sin(Time::Now() * FLICKER_SPEED)));
    SubmitPath(view, path, widthScale);
    if (flare <= 0) return;
    for (const PathPoint& tip : {path.front(), path.back()}) {
        SubmitCap(view, *SpriteShape::Find("glow"), tip, flare * widthScale * 1.5f);
        SubmitCap(view, *SpriteShape::Find("burst"), tip, flare * widthScale);
    }
}
