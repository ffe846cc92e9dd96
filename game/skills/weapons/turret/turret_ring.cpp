/*
 * Lays out offsets round the hero, drops those outside the arena, and picks evenly spaced ones
 * from the rest.
 */
#include "game/skills/weapons/turret/turret_ring.h"

#include "game/data/utils/v_game.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"

namespace {

constexpr int PLACES_PER_UNIT = 4;

} // namespace

std::vector<Vec3> TurretRing::Lay(int units, int minimum, float radius, float angleOffset) {
    // With a minimum of 28, 3 units get 28 places and 8 units get 32.
    const int count = std::max(minimum, PLACES_PER_UNIT * units);
    std::vector<Vec3> ring = VGame::GetPositionsOnCircle(count, radius, 0, 0, angleOffset);
    std::ranges::reverse(ring);
    const Vec3 hero = PlayerController::Instance().Position();
    std::erase_if(ring, [&](Vec3 place) { return EnvironmentManager::Instance().IsOutOfEnvironment(hero + place, 0); });
    return ring;
}

std::vector<Vec3> TurretRing::Spread(const std::vector<Vec3>& ring, int units) {
    std::vector<Vec3> places;
    // The division drops its remainder: 28 places for 3 units give a step of 9, so places 0, 9 and
    // 18. With fewer places than units the step is 0.
    for (int i = 0; i < units && !ring.empty(); ++i) places.push_back(ring[std::ssize(ring) / units * i]);
    return places;
}
