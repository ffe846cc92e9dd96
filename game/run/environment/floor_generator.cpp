/*
 * Builds the floor of a run when GamePreInit arrives. OnGamePreInit sizes the grid from the camera
 * and the tile, lays the tiles and then closes the finite sides. Update refreshes the hero's
 * position, from which the tiles get the box they must stay in, and a tile that has left it comes
 * back through MoveFloorUnit. EnvironmentManager must hold the run's arena before the floor is
 * laid, since tile size, offsets and materials come from it.
 */
#include "game/run/environment/floor_generator.h"

#include "engine/assets/fields.h"
#include "engine/effects/floors/arena_border.h"
#include "engine/effects/floors/floor_tile.h"
#include "framework/core/events/event_manager.h"
#include "game/data/events/game_state_events.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"

REGISTER_COMPONENT(FloorGenerator);

namespace {

const EnvironmentManager& Arena() {
    return EnvironmentManager::Instance();
}

void PlaceTile(SceneObject& tile, const std::string& material, Vec3 position) {
    SceneObject& model = tile.Child("Model");
    model.Get<FloorTile>().SetMaterial(material);
    model.SetLocalScale(Arena().GetTileSize());
    tile.SetPosition(position);
}

} // namespace

Int2 FloorGenerator::GridFor(Vec3 screenSize, Vec2 tileSize) {
    // With half extents of 10 by 20 and tiles of 8 by 8, 40 / 8 + 1 gives 6 columns and 80 / 8 + 1
    // gives 11 rows; setting the lowest bit then makes the columns 7. The added one makes up for
    // the fraction that Int2 cuts off.
    const Int2 grid = glm::max(Int2(Vec2(screenSize.x, screenSize.z) * 4.0f / tileSize) + 1, Int2(2));
    return {grid.x | 1, grid.y};
}

void FloorGenerator::Describe(Fields& fields) {
    fields.Bind("border", border);
}

void FloorGenerator::Start() {
    EventManager::AddListener<Events::GameState::GamePreInit>(this, &FloorGenerator::OnGamePreInit);
}

void FloorGenerator::OnGamePreInit() {
    LevelController::RecycleAllChildren(Object());
    // The old walls were children too and have just been recycled; if they stayed in the list,
    // Update would still move them and an open arena would count as walled.
    walls.clear();
    playerPosition = PlayerController::Instance().Position();

    const Vec2 tileSize = Arena().GetTileSize();
    const Int2 grid = GridFor(CameraManager::Instance().GetMAxScreenSize(), tileSize);
    columnNum = grid.x;
    rowNum = grid.y;
    SetFloorCollectorBounds(tileSize);
    LayMainTiles(tileSize);

    const Vec2 extents = glm::abs(Arena().GetFloorSize());
    if (std::isfinite(extents.x)) CloseSides(extents.x, tileSize);
    if (std::isfinite(extents.y)) CloseEnds(extents.y, tileSize);
    border->Set(extents, Arena().GetFloorMaterial(), walls.empty() ? "" : Arena().GetOutsideFloorMaterial());
}

void FloorGenerator::SetFloorCollectorBounds(Vec2 tileSize) {
    collectorWallPos = Vec3(tileSize.x * float(columnNum), 0, tileSize.y * float(rowNum)) * 0.5f;
}

void FloorGenerator::LayMainTiles(Vec2 tileSize) {
    for (int row = 0; row < rowNum; ++row) {
        for (int column = 0; column < columnNum; ++column) {
            // Centres the grid on zero: 7 columns run from -3 to 3 tile widths.
            const Vec2 at = tileSize * (Vec2(column, row) - Vec2(columnNum - 1, rowNum - 1) * 0.5f);
            PlaceTile(LevelPool::Instance().GetFloorUnit(&Object()), Arena().GetFloorMaterial(),
                      Object().Position() + Vec3(at.x, 0, at.y));
        }
    }
}

void FloorGenerator::CloseSides(float width, Vec2 tileSize) {
    // Half a tile puts the inner edge of the outside tile on the arena's edge: a width of 10,
    // tiles of 8 and no offset give a centre at 14.
    const float distance = width + tileSize.x * 0.5f + Arena().GetOutsideTileOffset().x;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-1.5f, -0.5f, 0.5f, 1.5f}) AddOutsideTile({distance * side, 0, tileSize.x * along});
    }
    AddWall({-width, 0, 0}, 0);
    AddWall({width, 0, 0}, 180);
}

void FloorGenerator::CloseEnds(float height, Vec2 tileSize) {
    const float distance = height + tileSize.y * 0.5f + Arena().GetOutsideTileOffset().y;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float along : {-0.5f, 0.5f}) AddOutsideTile({tileSize.y * along, 0, distance * side});
    }
    AddWall({0, 0, height}, 90);
    AddWall({0, 0, -height}, 270);
}

void FloorGenerator::AddOutsideTile(Vec3 position) {
    PlaceTile(LevelPool::Instance().GetBlackFloorTile(&Object()), Arena().GetOutsideFloorMaterial(), position);
}

void FloorGenerator::AddWall(Vec3 position, float yaw) {
    SceneObject& wall = *walls.emplace_back(LevelPool::Instance().GetObject("environment-wall", &Object()));
    wall.SetPosition(position);
    wall.SetLocalEulerAngles({0, yaw, 0});
}

void FloorGenerator::Update() {
    playerPosition = PlayerController::Instance().Position();

    // The walls of an endless strip keep pace with the hero, and so have no end either.
    for (const Ref<SceneObject>& wall : walls) {
        const Vec3 at = wall->Position();
        wall->SetPosition({std::isinf(Arena().GetWidth()) ? playerPosition.x : at.x, 0,
                           std::isinf(Arena().GetHeight()) ? playerPosition.z : at.z});
    }
}

void FloorGenerator::MoveFloorUnit(OutSide side, SceneObject& tile) const {
    static constexpr Vec3 LEAPS[] = {{0, 0, -1}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}}; // by OutSide
    // The leap is one whole grid, twice collectorWallPos, away from the side that was crossed.
    // With 7 columns of 8 units the box reaches 28 either way, so a tile 29 to the right of the
    // hero lands at -27 and the grid stays even.
    tile.SetPosition(tile.Position() + LEAPS[int(side)] * collectorWallPos * 2.0f);
}
