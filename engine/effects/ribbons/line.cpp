/*
 * Turns a list of points into a ribbon path of constant width scale, shifting points in the
 * object's space to where the object is drawn.
 */
#include "engine/effects/ribbons/line.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(Line);

void Line::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("points", points);
    fields("inWorld", inWorld);
}

void Line::Submit(RenderView& view) {
    if (points.size() < 2) return;
    const Vec3 glide = Object().DrawPosition() - Object().Position();
    std::vector<PathPoint> path;
    for (const Vec3& point : points) {
        // Shares go by index, not by distance: five points get 0, 0.25, 0.5, 0.75 and 1.
        const float share = float(path.size()) / float(points.size() - 1);
        path.push_back({inWorld ? point : Object().LocalToWorld(point) + glide, share});
    }
    SubmitPath(view, path, 1);
}
