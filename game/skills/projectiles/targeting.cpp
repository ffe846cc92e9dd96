// ProjectileGenerator's questions about what there is to shoot at.
#include "engine/app/time.h"
#include "framework/core/utils/v_random.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/camera/camera_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/pickups/collectible_generator.h"
#include "game/skills/projectiles/projectile_generator.h"

#include <optional>

namespace {

using Targets = ProjectileGenerator::Targets;

// Seconds of real time that one walk may take.
constexpr double ENEMY_WALK_BUDGET = 0.001;
// Separate from the enemies' budget, so a long walk over enemies does not starve the boxes.
constexpr double BOX_WALK_BUDGET = 0.0005;
// Reading the clock costs more than looking at a target.
constexpr int TARGETS_PER_CLOCK_READ = 32;

// The clock is read after entries 32, 64 and so on. The first 32 are thus visited however little
// time there is, and a list of 20 is walked to its end without a check. Stopping early leaves out
// the back of the list.
void WalkWithin(double budget, const auto& list, const auto& visit) {
    const double deadline = Time::Real() + budget;
    for (int count = 0; const auto& entry : list) {
        visit(entry);
        if (++count % TARGETS_PER_CLOCK_READ == 0 && Time::Real() > deadline) return;
    }
}

// The rectangle on screen, taken at the first question of a walk, which moves nothing, and kept for the rest.
class Visibility final {
public:
    // Make a new one for each walk: a kept rectangle would not follow the camera.
    bool Shows(const SceneObject& object) {
        if (!area) area = CameraManager::Instance().VisibleArea(ScreenSizeType::VISIBLE_ENEMY);
        return area->Contains(object.Position());
    }

private:
    std::optional<CameraManager::Area> area;
};

void AddVisibleBoxes(Targets& targets) {
    Visibility visibility;
    WalkWithin(BOX_WALK_BUDGET, CollectibleGenerator::Instance().GetBoxes(), [&](const Ref<SceneObject>& box) {
        // An entry may be empty, so it is tested before its tag is read.
        if (box && box->HasTag("PowerUp") && visibility.Shows(*box)) targets.push_back(box.Get());
    });
}

SceneObject* DrawOne(const Targets& targets) {
    return targets.empty() ? nullptr : VRandom::Random(targets);
}

// A distance between the two, to either side.
float DrawOffset(float least, float most) {
    const float side = VRandom::Range(0, 2) == 0 ? -1.0f : 1.0f;
    // If the minimum exceeds the maximum, the minimum wins: 5 and 3 give 5 to one side or the
    // other, not an inverted range.
    return side * VRandom::Range(least, std::max(least, most));
}

} // namespace

// The plain pointers are meant for use at once. Whoever keeps a target across frames should hold
// an `ObjectUse`, as `GetDifferentRandomTargets` does.
Targets ProjectileGenerator::GetTargetsInScreen() {
    const auto& enemies = LevelController::Instance().GetEnemyList();
    Targets targets;
    targets.reserve(enemies.size());
    Visibility visibility;
    WalkWithin(ENEMY_WALK_BUDGET, enemies, [&](const EnemyController* enemy) {
        // A dying enemy stays listed while it dissolves, but nothing can hit it.
        if (enemy->IsAlive() && (visibility.Shows(enemy->Object()) || enemy->IsBoss()))
            targets.push_back(&enemy->Object());
    });
    AddVisibleBoxes(targets);
    return targets;
}

SceneObject* ProjectileGenerator::GetClosestTarget(const SceneObject& from) {
    const Targets targets = GetTargetsInScreen();
    if (targets.empty()) return nullptr;
    const Vec3 origin = from.Position();
    SceneObject* closest = targets.back();
    float least = Math::LengthSquared(Math::Flat(closest->Position() - origin));
    for (auto other = targets.rbegin() + 1; other != targets.rend(); ++other) {
        const float squared = Math::LengthSquared((*other)->Position() - origin);
        // On a tie the earlier candidate stays. As the walk runs from the back, that is the one
        // later in the list, so a box is preferred to an enemy.
        if (squared >= least) continue;
        least = squared;
        closest = *other;
    }
    return closest;
}

SceneObject* ProjectileGenerator::GetRandomTarget() {
    return DrawOne(GetTargetsInScreen());
}

Targets ProjectileGenerator::GetTargetInCircularAreaInScene(float minRadius, float maxRadius, Vec3 refPos) {
    Targets targets = GetTargetsInScreen();
    // The boxes are already in the list, so this second helping doubles their weight in a random
    // draw: with two enemies and one box in the ring, the box is drawn half the time.
    AddVisibleBoxes(targets);
    std::erase_if(targets, [&](const SceneObject* target) {
        const float distance = glm::distance(target->Position(), refPos);
        // Both bounds are exclusive, so even a `minRadius` of 0 drops a target that stands exactly
        // on `refPos`.
        return distance <= minRadius || distance >= maxRadius;
    });
    return targets;
}

SceneObject* ProjectileGenerator::GetRandomTargetInCircularArea(float minRadius, float maxRadius, Vec3 refPos) {
    return DrawOne(GetTargetInCircularAreaInScene(minRadius, maxRadius, refPos));
}

// The muzzle fires against its forward axis, so the vector from target to muzzle is compared with
// that axis. For a muzzle at the origin with forward +z, a target at (0, 0, -5) gives 0 degrees
// and stays, while one at (5, 0, 0) gives 90 and is dropped at a range of 30. The range counts to
// each side, so 30 covers a cone 60 degrees wide.
Targets ProjectileGenerator::GetTargetsInAngleRange(const SceneObject& refTransform, float angleRange) {
    Targets targets = GetTargetsInScreen();
    const Vec3 origin = refTransform.Position();
    const Vec3 backward = refTransform.Forward();
    std::erase_if(targets, [&](const SceneObject* target) {
        return Math::Angle(origin - target->Position(), backward) >= angleRange;
    });
    return targets;
}

SceneObject* ProjectileGenerator::GetClosestTargetInAngleRange(const SceneObject& refTransform, float angleRange) {
    const Targets targets = GetTargetsInAngleRange(refTransform, angleRange);
    const auto distance = [&](const SceneObject* target) {
        return Math::LengthSquared(target->Position() - refTransform.Position());
    };
    // The empty case is caught first because `std::ranges::min` needs at least one element.
    return targets.empty() ? nullptr : std::ranges::min(targets, {}, distance);
}

std::vector<ObjectUse> ProjectileGenerator::GetDifferentRandomTargets(int targetNum) {
    const Targets targets = GetTargetsInScreen();
    // No more are asked for than there are: 5 slots with 3 targets on screen draw 3, and the last
    // 2 slots stay empty.
    const Targets drawn = VRandom::Randoms(targets, std::min(targetNum, int(targets.size()))).value();
    std::vector<ObjectUse> slots(std::max(targetNum, 0));
    std::ranges::transform(drawn, slots.begin(), [](SceneObject* target) { return ObjectUse(*target); });
    return slots;
}

// The minimum holds on each axis by itself, so a point is never straight ahead of `refPos` along
// one axis. With a reach of 10 and a minimum of 4, x lands between 4 and 10 units to the left or
// right.
Vec3 ProjectileGenerator::GetRandomPositionInScreen(float screenScale, Vec3 refPos, float minDistanceX,
                                                    float minDistanceZ) {
    const Vec3 reach = CameraManager::Instance().ScreenSize() * screenScale;
    const float x = DrawOffset(minDistanceX, reach.x);
    const float z = DrawOffset(minDistanceZ, reach.z);
    return {refPos.x + x, 0, refPos.z + z};
}
