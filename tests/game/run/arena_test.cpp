/*
 * Tests the ground a run takes place on: how the shape of an environment bounds the hero and the
 * camera, whether the floor covers the view, what a zoom changes, and when overlay cameras join
 * the stack. The scene tests set up an environment or a camera, let frames pass and then measure
 * through the same singletons the game uses. The grid test at the end is plain arithmetic and
 * needs no run.
 */
#include "engine/effects/floors/floor_tile.h"
#include "engine/render/camera.h"
#include "game/data/run/camera_config.h"
#include "game/run/camera/camera_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/environment/environment_manager.h"
#include "game/run/environment/floor_generator.h"
#include "game/run/hero/player_controller.h"
#include "tests/support/run_test.h"

namespace {

class ArenaTest : public RunTest {
protected:
    static SceneObject& Hero() { return PlayerController::Instance().Object(); }
    static Camera& View() { return CameraController::Instance().GetCamera(); }

    // The environment has to be set first, so that the pre-init of the floor generator, called
    // here by hand, works with the new one.
    static void Enter(EnvironmentType type) {
        EnvironmentManager::Instance().SetEnvironment(EnvironmentConfig::Get().GetEnvironment(type));
        FloorGenerator::Instance().OnGamePreInit();
    }

    // Projects the four corners of the view onto the ground and asks that each lies on some tile.
    // Every corner ray has to meet the ground, as the result is dereferenced unchecked.
    static bool FloorFillsTheView() {
        const auto tiles = FloorGenerator::Instance().Object().FindAllInChildren<FloorTile>();
        return std::ranges::all_of(std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, [&](Vec2 corner) {
            const Vec3 point = *View().ScreenToGround(View().PixelSize() * corner);
            return std::ranges::any_of(tiles, [&](const FloorTile* tile) {
                // Doubling the distance from the centre lets it be compared with the full side: on
                // a tile 32 wide, a point 15 away gives 30 and is on it, one 17 away gives 34 and
                // is not. The tile lies flat, so its local y scale runs along the world's z.
                const Vec3 gap = glm::abs(tile->Object().Position() - point) * 2.0f;
                return gap.x <= tile->Object().LocalScale().x && gap.z <= tile->Object().LocalScale().y;
            });
        });
    }
};

TEST_F(ArenaTest, TheFloorGlidesEvenlyAndNeverRunsOut) {
    Enter(EnvironmentType::INFINITE_MARS);
    // A larger coefficient shows more ground, so the maximum asks the most of the floor.
    CameraManager::Instance().SetCameraZoom(CameraConfig::Get().GetMaxZoomCoefficient(), true);
    // The stick's vector has length 1 (0.36 + 0.64), which means full speed on a slant. The half
    // second after it lets the camera get up to speed before the measuring starts.
    host.input.ReportStick(Stick::LEFT, {0.6f, -0.8f});
    RunFor(0.5);
    for (int frame = 0; frame < 1200; ++frame) {
        const Vec3 before = View().Object().Position();
        Step();
        // Compares each single frame, so a stutter fails even if the average speed is right.
        ASSERT_NEAR(glm::distance(before, View().Object().Position()),
                    PlayerController::Instance().Speed() * FRAME_TIME, 0.002);
        ASSERT_TRUE(FloorFillsTheView()) << "frame " << frame;
    }
}

TEST_F(ArenaTest, AStripsWallHasNoEndAndTheCameraStopsShortOfIt) {
    Enter(EnvironmentType::VERTICAL_ICE);
    const EnvironmentManager& arena = EnvironmentManager::Instance();
    // Two units short of the side wall and far along the strip, where a wall of limited length
    // would have ended.
    Hero().SetPosition({arena.GetWidth() - 2, 0, 5000});
    RunFor(0.1);
    PlayerController::Instance().KnockBack(4, Math::RIGHT, 1);
    RunFor(0.5);
    EXPECT_LT(Hero().Position().x, arena.GetWidth());
    EXPECT_FLOAT_EQ(View().Object().Position().x, arena.GetCameraMovementRange().x);
}

TEST_F(ArenaTest, TheVisibleRectangleChangesWhenAZoomEndsWhereverTheHeroIs) {
    Enter(EnvironmentType::RECTANGULAR_GOLD_PLANET);
    CameraManager& camera = CameraManager::Instance();
    const Vec3 size = camera.ScreenSize();
    // Just inside the corner of the area, the place where the bounds are closest on two sides.
    const Vec2 corner = EnvironmentManager::Instance().GetFloorSize() - 1.0f;
    Hero().SetPosition({corner.x, 0, corner.y});

    camera.SetCameraZoom(1.5f, false);
    // Halfway through the zoom the old size must still be reported; the new one is due only once
    // the full duration has passed.
    RunFor(CameraConfig::Get().zoomDuration / 2);
    EXPECT_EQ(camera.ScreenSize(), size);
    RunFor(CameraConfig::Get().zoomDuration);
    EXPECT_NEAR(glm::distance(camera.ScreenSize(), size * 1.5f), 0, 0.01);

    const Vec3 edge = *View().ScreenToGround(View().PixelSize() * Vec2(1, 0.5f));
    // The middle of the view's right edge is already outside the screen rectangle, yet still
    // inside the one for visible enemies, which must therefore reach further.
    EXPECT_EQ(camera.GetOutSideState(ScreenSizeType::SCREEN, edge), OutSide::RIGHT);
    EXPECT_TRUE(camera.IsVisibleInScreen(ScreenSizeType::VISIBLE_ENEMY, edge));
}

TEST_F(ArenaTest, OnlyBoundedSidesHaveAnOutside) {
    // Width and height count from the centre, so x runs from -10 to 10 and z from -20 to 20. The
    // last column uses a margin of 1, which narrows the area: -9.5 is within 10 but beyond 9, and
    // 14.5 is within 15 but beyond 14. Past two sides at once, as at (11, 21), the vertical side
    // is the one reported.
    const struct {
        AreaType area;
        Vec3 point;
        OutSide side;
        bool isOutWithMargin;
    } cases[] = {
        {AreaType::RECTANGULAR, {11, 0, 21}, OutSide::UP, true},
        {AreaType::RECTANGULAR, {-9.5f, 0, 0}, OutSide::NOT_OUT, true},
        {AreaType::VERTICAL, {-11, 0, 99}, OutSide::LEFT, true},
        {AreaType::VERTICAL, {0, 0, 99}, OutSide::NOT_OUT, false},
        {AreaType::HORIZONTAL, {99, 0, -21}, OutSide::DOWN, true},
        {AreaType::INFINITE, {99, 0, 99}, OutSide::NOT_OUT, false},
        {AreaType::CIRCULAR, {14.5f, 0, 0}, OutSide::NOT_OUT, true},
    };
    EnvironmentManager& arena = EnvironmentManager::Instance();
    for (const auto& [area, point, side, isOutWithMargin] : cases) {
        Environment environment;
        environment.areaType = area;
        environment.radius = 15;
        environment.width = 10;
        environment.height = 20;
        environment.Init();
        arena.SetEnvironment(environment);
        EXPECT_EQ(arena.GetOutSideState(point), side) << EnumName(area);
        EXPECT_EQ(arena.IsOutOfEnvironment(point, 1), isOutWithMargin) << EnumName(area);
    }
}

TEST_F(ArenaTest, NewOverlayCamerasAreStackedInOrderAfterARestart) {
    const size_t before = View().stack.size();
    const auto& upper =
        InstantiateXml(R"(<Camera name="Upper" overlay="true"><OverlayCamera queuePosition="95"/></Camera>)");
    // Created second but with the lower position, so finding "Upper" at the back shows that the
    // position decides and not the order of creation.
    InstantiateXml(R"(<Camera name="Lower" overlay="true"><OverlayCamera queuePosition="91"/></Camera>)");
    Step(2);
    // Cameras made during a run stay out of the stack until the next one starts.
    EXPECT_EQ(View().stack.size(), before);
    StartRun();
    ASSERT_EQ(View().stack.size(), before + 2);
    EXPECT_EQ(&View().stack.back()->Object(), &upper);
}

TEST(FloorGrid, HasAtLeastTwoRowsAndAnOddNumberOfColumns) {
    // Even a view much smaller than one tile gets three columns and two rows.
    EXPECT_EQ(FloorGenerator::GridFor({1, 0, 1}, Vec2(32)), Int2(3, 2));
    EXPECT_EQ(FloorGenerator::GridFor({42, 0, 42}, Vec2(32)), Int2(7, 6));
}

} // namespace
