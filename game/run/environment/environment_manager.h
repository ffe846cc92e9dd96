// The arena of the current run: its size and floor, and what lies inside it.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/environment_config.h"

class EnvironmentManager final : public Component, public Singleton<EnvironmentManager> {
public:
    using AreaType = ::AreaType;
    using EnvironmentType = ::EnvironmentType;
    using OutSide = ::OutSide;

    // Chooses the arena of the level that is about to be played.
    void OnGamePreInit();
    void SetEnvironment(Environment arena) { environment = std::move(arena); }
    const Environment& GetEnvironment() const { return environment; }

    // Half extents; infinite on an open side. In a Vec2, y runs along the world's z.
    float GetWidth() const { return environment.width; }
    float GetHeight() const { return environment.height; }
    Vec2 GetFloorSize() const { return {environment.width, environment.height}; }
    Vec2 GetCameraMovementRange() const { return environment.cameraMovementRange; }
    AreaType GetAreaType() const { return environment.areaType; }

    // A floor tile's scale.
    Vec3 GetTileSize() const { return {environment.tileSize, 1}; }
    Vec2 GetOutsideTileOffset() const { return environment.outsideTileOffset; }
    const std::string& GetFloorMaterial() const { return environment.mainTileMaterial; }
    const std::string& GetOutsideFloorMaterial() const { return environment.outsideTileMaterial; }

    // The side of the arena that a point lies beyond.
    OutSide GetOutSideState(Vec3 position) const;
    // Whether anything within `distanceOffset` of the point is outside.
    bool IsOutOfEnvironment(Vec3 position, float distanceOffset) const;

private:
    Environment environment;
};
