// The arenas: the shape, size and floor of each.
#pragma once

#include "engine/core/math.h"
#include "game/data/run/environment_type.h"

#include <map>
#include <string>

struct DataNode;

// One arena, centred on the origin. In its two-dimensional fields, y runs along the world's z.
struct Environment {
    EnvironmentType environmentType = EnvironmentType::INFINITE_MARS;
    AreaType areaType = AreaType::INFINITE;
    float radius = 0;             // CIRCULAR only: what is farther than this from the hero is outside
    float height = 0;             // half extent along z; infinite when unbounded
    float width = 0;              // half extent along x; infinite when unbounded
    std::string mainTileMaterial; // material names
    std::string outsideTileMaterial;
    Vec2 tileSize{0, 0};
    Vec2 outsideTileOffset{0, 0};   // derived
    Vec2 cameraMovementRange{0, 0}; // half extents; infinite when unbounded

    bool HasBoundedWidth() const { return areaType != AreaType::HORIZONTAL && areaType != AreaType::INFINITE; }
    bool HasBoundedHeight() const { return areaType != AreaType::VERTICAL && areaType != AreaType::INFINITE; }

    // Opens the unbounded sides and derives the tile offset. Loading has done this for every arena of the config.
    void Init();
};

struct EnvironmentConfig {
    std::map<EnvironmentType, Environment> environmentDictionary;

    // The contents of config/environments, loaded and checked on first use.
    static const EnvironmentConfig& Get();
    static EnvironmentConfig Read(const DataNode& node);

    // Throws for an arena that the data lacks; loading has checked all those that a level names.
    const Environment& GetEnvironment(EnvironmentType type) const;
};
