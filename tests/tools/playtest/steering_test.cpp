#include "tools/playtest/driver/autopilot/steering.h"

#include "tests/support/run_test.h"
#include "tools/playtest/driver/autopilot/surroundings.h"

#include <gmock/gmock.h>

namespace {

constexpr float DELAY = 0.2f; // seconds that the present heading still lasts
constexpr float REACH = 1;    // units from the hero to a wall that he walks into, less than his walk in DELAY

// A long wall beside the hero at the origin, on `side`, with its face `distance` from him.
Volume WallAt(Vec3 side, float distance) {
    constexpr float HALF_THICKNESS = 5;
    const Vec3 along = Math::Flat(Vec3(1) - glm::abs(side));
    return Volume::Box(side * (distance + HALF_THICKNESS), Vec3(HALF_THICKNESS) + along * 40.0f, Math::NO_ROTATION);
}

} // namespace

using Steering = RunTest;

// A hero still walking into a wall or a corner at one glance is pressed to it at the next, and from there every way
// but the way into it is open.
TEST_F(Steering, TurnsFromAWallThatTheHeroWillBePressedTo) {
    const Vec3 left(-1, 0, 0), up(0, 0, 1);
    const std::vector<std::vector<Vec3>> CASES = {{left}, {left, up}};
    for (const std::vector<Vec3>& sides : CASES) {
        Surroundings view{.heroSpeed = 6};
        Vec3 into(0);
        for (const Vec3& side : sides) {
            view.walls.push_back(WallAt(side, REACH));
            into += side;
        }
        into = Math::Normalized(into);
        view.quarry = Volume::Sphere(-into * 20.0f, 2);
        const Vec3 heading = ChooseHeading(view, into, DELAY);
        EXPECT_GT(glm::dot(heading, -into), 0.5f)
            << sides.size() << " walls; heading " << heading.x << ", " << heading.z;
    }
}
