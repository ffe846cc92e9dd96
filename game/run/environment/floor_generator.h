// Lays the run's floor: a grid of tiles round the hero, each of which leaps ahead when it falls behind, so that a few
// cover an endless plane. A bounded side also gets tiles of the outside, a wall and a kerb.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/run/environment_type.h"

#include <vector>

class ArenaBorder;

class FloorGenerator final : public Component, public Singleton<FloorGenerator> {
public:
    // Columns and rows that cover four times these half extents. The columns are odd, so one is centred on the arena.
    static Int2 GridFor(Vec3 screenSize, Vec2 tileSize);

    void OnGamePreInit();
    // The corners of the box round the hero in which the tiles stay.
    Vec3 CollectorWallURPos() const { return playerPosition + collectorWallPos; }
    Vec3 CollectorWallDLPos() const { return playerPosition - collectorWallPos; }
    // Moves a tile that has left the box on this side across the whole grid.
    void MoveFloorUnit(OutSide side, SceneObject& tile) const;

    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void SetFloorCollectorBounds(Vec2 tileSize);
    void LayMainTiles(Vec2 tileSize);
    void CloseSides(float width, Vec2 tileSize);
    void CloseEnds(float height, Vec2 tileSize);
    void AddOutsideTile(Vec3 position);
    void AddWall(Vec3 position, float yaw);

    Ref<ArenaBorder> border;
    std::vector<Ref<SceneObject>> walls;
    int columnNum = 0;
    int rowNum = 0;
    Vec3 collectorWallPos{0}; // half the size of the grid, in units
    Vec3 playerPosition{0};
};
