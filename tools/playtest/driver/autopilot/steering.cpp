#include "tools/playtest/driver/autopilot/steering.h"

#include <cmath>

#include "game/run/level/level_controller.h"
#include "tools/playtest/driver/autopilot/surroundings.h"

namespace {

constexpr int DIRECTION_COUNT = 16;
constexpr float HERO_RADIUS = 0.7f;
constexpr float FORESIGHT[] = {0.12f, 0.28f, 0.48f, 0.75f}; // seconds ahead
constexpr float COMFORT = 2.2f;                             // units of clear ground that feel safe
constexpr float WALL_COMFORT = 4;                           // units; a corner is no place to be caught in
constexpr float FIGHTING_DISTANCE = 5;                      // units
constexpr float AIM_TOLERANCE = 25;                         // degrees
constexpr float AIM = 1.6f;
constexpr float HARM = 6;
constexpr float STEADINESS = 0.02f;

float Gap(const Volume& shape, Vec3 point) {
    const float toEdge = shape.isBox ? glm::distance(shape.ClosestPoint(point), point)
                                     : glm::distance(shape.center, point) - shape.radius;
    return toEdge - HERO_RADIUS;
}

// 1 at a touch, and nothing beyond `range`.
float Nearness(float gap, float range) {
    const float share = Math::Clamp(1 - gap / range, 0.0f, 1.2f);
    return share * share * share;
}

// How much of `distance` the hero can go before a wall stops him. One whose nearest point is not ahead cannot, even
// when he touches it: a sweep would not start from there, and every way would look as closed as the way into it.
float FreeDistance(const Surroundings& view, Vec3 heading, float distance) {
    const Volume hero = Volume::Sphere(view.hero, HERO_RADIUS / 2);
    for (const Volume& wall : view.walls) {
        if (glm::dot(wall.ClosestPoint(hero.center) - hero.center, heading) <= 0) continue;
        distance = wall.Sweep(hero, heading, distance).value_or(distance);
    }
    return distance;
}

Vec3 Walk(const Surroundings& view, Vec3 heading, float seconds) {
    if (heading == Vec3(0)) return view.hero;
    const float distance = FreeDistance(view, heading, view.heroSpeed * seconds);
    return LevelController::Instance().GetPositionInLimitedFloor(view.hero + heading * distance, false, false);
}

float Danger(const Surroundings& view, Vec3 point, float seconds) {
    float danger = 0;
    for (const Surroundings::Threat& threat : view.threats) {
        danger += threat.weight * Nearness(Gap(threat.shape, point - threat.velocity * seconds), COMFORT);
    }
    return danger * HARM / (1 + 4 * seconds);
}

float Confinement(const Surroundings& view, Vec3 point) {
    float confinement = 0;
    for (const Volume& wall : view.walls) confinement += Nearness(Gap(wall, point), WALL_COMFORT);
    const Vec3 outward = point + glm::sign(point) * WALL_COMFORT;
    return confinement +
           glm::distance(LevelController::Instance().GetPositionInLimitedFloor(outward, false, false), outward) /
               WALL_COMFORT;
}

// The way that the pickups draw the hero; the nearer ones count for more.
Vec3 Pull(const Surroundings& view) {
    Vec3 pull(0);
    for (const Surroundings::Lure& lure : view.lures) {
        const Vec3 way = lure.position - view.hero;
        if (const float distance = glm::length(way); FreeDistance(view, Math::Normalized(way), distance) < distance)
            continue;
        pull += Math::Normalized(way) * lure.value * 20.0f / (8 + Math::LengthSquared(way));
    }
    const float strength = glm::length(pull);
    return pull / (0.25f + 0.5f * strength);
}

// Walking turns the hero; standing leaves him as he is.
float Aim(const Surroundings& view, Vec3 heading) {
    if (!view.gunDirection || !view.quarry) return 0;
    const float miss = Math::Angle(heading == Vec3(0) ? *view.gunDirection : heading, view.quarry->center - view.hero);
    return Math::Clamp01(1 - miss / AIM_TOLERANCE);
}

float Score(const Surroundings& view, Vec3 heading, Vec3 pull) {
    float score = glm::dot(heading, pull) + AIM * Aim(view, heading);
    Vec3 point = view.hero;
    for (float seconds : FORESIGHT) {
        point = Walk(view, heading, seconds);
        score -= Danger(view, point, seconds);
    }
    if (view.quarry) score -= 0.08f * std::max(Gap(*view.quarry, point) - FIGHTING_DISTANCE, 0.0f);
    return score - Confinement(view, point);
}

} // namespace

Vec3 ChooseHeading(Surroundings view, Vec3 heading, float delay) {
    view.hero = Walk(view, heading, delay);
    for (Surroundings::Threat& threat : view.threats) threat.shape.center += threat.velocity * delay;

    const Vec3 pull = Pull(view);
    Vec3 best(0);
    float bestScore = Score(view, best, pull);
    for (int index = 0; index < DIRECTION_COUNT; ++index) {
        const Vec3 candidate = Math::Heading(360.0f * float(index) / DIRECTION_COUNT);
        const float score = Score(view, candidate, pull) + STEADINESS * glm::dot(candidate, heading);
        if (score > bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    return best;
}
