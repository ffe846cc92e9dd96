/*
 * Moves a trail by 0.1 per frame and checks its length.
 */
#include "engine/effects/ribbons/trail.h"

#include "tests/support/engine_test.h"

using TrailTest = EngineTest;

TEST_F(TrailTest, ShowsTheLastStretchOfTheWayAndNothingOfAnEarlierUse) {
    SceneObject& shot = InstantiateXml(R"(<Trail name="Shot" time="0.5"/>)");
    const Trail& trail = shot.Get<Trail>();
    const auto fly = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            shot.SetPosition(shot.Position() + Vec3(0.1f, 0, 0));
            Step();
        }
    };

    fly(90);
    // At 60 frames a second, 0.5 seconds hold 30 steps of 0.1.
    EXPECT_NEAR(trail.Length(), 3, 0.05);
    RunFor(0.6);
    EXPECT_NEAR(trail.Length(), 0, 0.15);

    fly(30);
    shot.SetActive(false);
    shot.SetActive(true);
    shot.SetPosition({500, 0, 0});
    fly(11);
    // The first of the eleven frames sets the starting point, leaving ten steps; the jump to 500
    // must not count.
    EXPECT_NEAR(trail.Length(), 1, 0.05);
}
