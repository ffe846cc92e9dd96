/*
 * Picks the arena at the start of a run and tells where a point lies against its edges.
 * OnGamePreInit stores one Environment and both tests read it, so it must run before they are
 * asked. A rectangular arena is centred on the origin and given by half extents, while a circular
 * one is measured from the hero.
 */
#include "game/run/environment/environment_manager.h"

#include "game/data/devtools/developer_access.h"
#include "game/run/environment/side_beyond.h"
#include "game/run/flow/game_manager.h"
#include "game/run/hero/player_controller.h"

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::OnGamePreInit() {
    const DeveloperAccess& debug = DeveloperAccess::Get();
    const EnvironmentType type =
        debug.ShouldOverrideLevel() ? debug.GetEnvironmentType() : GameManager::Instance().GetEnvironmentType();
    SetEnvironment(EnvironmentConfig::Get().GetEnvironment(type));
}

// An open side is infinitely far away, so one test serves every shape but the circle.
OutSide EnvironmentManager::GetOutSideState(Vec3 position) const {
    if (environment.areaType == AreaType::CIRCULAR || environment.areaType == AreaType::INFINITE)
        return OutSide::NOT_OUT;
    const Vec3 corner{environment.width, 0, environment.height};
    return SideBeyond(position, -corner, corner);
}

bool EnvironmentManager::IsOutOfEnvironment(Vec3 position, float distanceOffset) const {
    if (environment.areaType == AreaType::CIRCULAR)
        return glm::distance(PlayerController::Instance().Position(), position) > environment.radius - distanceOffset;
    // The offset shrinks the arena: with a width of 10 and an offset of 2, an x of 8 is inside and
    // 8.5 is outside.
    return (environment.HasBoundedHeight() && std::abs(position.z) + distanceOffset > environment.height) ||
           (environment.HasBoundedWidth() && std::abs(position.x) + distanceOffset > environment.width);
}
