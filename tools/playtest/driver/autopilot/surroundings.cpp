/*
 * Turns the colliders on the screen into a Surroundings, the picture from which the autopilot
 * steers. Look notes the hero, then threats, walls and pickups, each flattened to the ground. A
 * Lookout must be kept from one glance to the next: it measures velocities against the positions
 * it saw last time, and remembers where a boss was.
 */
#include "tools/playtest/driver/autopilot/surroundings.h"

#include "engine/app/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy_controller.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/skills/skill_manager.h"
#include "game/skills/weapons/gun.h"

namespace {

constexpr float SIGHT = 40;          // units; the screen's edge is nearer still
constexpr float ATTENTION = 13;      // units within which a threat counts
constexpr float FASTEST_MOTION = 60; // units a second; anything faster has been put somewhere else
constexpr float SHOT_WEIGHT = 2;
constexpr float BOSS_WEIGHT = 4;
constexpr float POWER_UP_VALUE = 6;
constexpr float BOX_VALUE = 1.5f;
constexpr float CHEST_VALUE = 40;

// The colliders on the screen.
std::vector<Collider*> InSight(Vec3 hero, float range, std::initializer_list<std::string_view> layers) {
    // Without a main camera nothing can be seen, so every search comes back empty.
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Rect screen{{0, 0}, camera->PixelSize()};
    std::vector<Collider*> seen = Physics::OverlapSphere(hero, range, LayerMask::Of(layers));
    // Judges a collider by its point nearest to the hero, not by its centre, so a long wall counts
    // as soon as its near side is on the screen.
    std::erase_if(seen, [&](const Collider* collider) {
        return !screen.Contains(
            Vec2(camera->WorldToScreenPoint(Math::Flat(collider->WorldVolume().ClosestPoint(hero)))));
    });
    return seen;
}

// Whatever is in the air shows where it will come down by its shadow.
Volume OnTheGround(const Collider& collider) {
    // Works on a copy; the collider itself stays in the air.
    Volume shape = collider.WorldVolume();
    shape.center.y = 0;
    return shape;
}

float ValueOf(const SceneObject& pickup) {
    if (pickup.HasTag("Gem")) return 1;
    // Whatever is neither gem nor chest is valued as a power-up.
    return pickup.HasTag("Chest") ? CHEST_VALUE : POWER_UP_VALUE;
}

} // namespace

Surroundings Lookout::Look() {
    const PlayerController& player = PlayerController::Instance();
    Surroundings view{.hero = Math::Flat(player.Position()), .heroSpeed = player.Speed()};
    // Only a gun needs aiming, so other weapons leave the direction empty. The rotating part's
    // forward axis points behind the hero, hence the minus.
    if (dynamic_cast<const Gun*>(SkillManager::Instance().GetMainWeaponController()))
        view.gunDirection = -player.GetRotatingPart().Forward();

    // Must come before LookAtThreats, which fills the current map and compares it with the
    // previous one. What was not seen at the last glance is forgotten here.
    previous = std::exchange(current, {});
    // The first glance measures from 0, which does no harm: there are no earlier sightings to
    // compare with.
    LookAtThreats(view, float(Time::Now() - std::exchange(lastLookTime, Time::Now())));
    if (!StoryManager::Instance().IsBossActive()) lastSeenBoss.reset();
    // A remembered boss goes before any nearer enemy, even when he is off the screen. The line
    // above forgets him once no boss is active.
    if (lastSeenBoss) view.quarry = lastSeenBoss;
    for (const Collider* wall : InSight(view.hero, SIGHT, {"Wall"})) view.walls.push_back(OnTheGround(*wall));
    for (const Collider* pickup : InSight(view.hero, SIGHT, {"Collectible"})) {
        view.lures.push_back({OnTheGround(*pickup).center, ValueOf(pickup->Object())});
    }
    return view;
}

void Lookout::LookAtThreats(Surroundings& view, float secondsSinceLook) {
    auto addThreat = [&](const Collider& collider, float weight) {
        const Volume shape = OnTheGround(collider);
        view.threats.push_back({shape, TrackVelocity(collider.Object(), shape.center, secondsSinceLook), weight});
    };
    for (const Collider* shot : InSight(view.hero, ATTENTION, {"EnemyShot", "Poison"})) addThreat(*shot, SHOT_WEIGHT);

    float quarryDistance = SIGHT;
    // Searches beyond ATTENTION, because an enemy too far off to be a threat can still be the
    // quarry.
    for (const Collider* collider : InSight(view.hero, SIGHT, {"Enemy"})) {
        const Volume shape = OnTheGround(*collider);
        const auto* enemy = collider->Object().Find<EnemyController>();
        // Things on the enemy layer without a controller are boxes: worth walking to, and no
        // danger.
        if (!enemy) {
            view.lures.push_back({shape.center, BOX_VALUE});
            continue;
        }
        if (enemy->IsBoss()) lastSeenBoss = shape;
        // Distance 0 makes a boss a threat at any range and the nearest of all: an enemy 3 units
        // away, found after him, cannot take his place as quarry.
        const float distance = enemy->IsBoss() ? 0 : glm::distance(shape.center, view.hero);
        if (distance < ATTENTION) addThreat(*collider, enemy->IsBoss() || enemy->IsMiniBoss() ? BOSS_WEIGHT : 1);
        if (distance < quarryDistance) {
            quarryDistance = distance;
            view.quarry = shape;
        }
    }
}

Vec3 Lookout::TrackVelocity(const SceneObject& object, Vec3 position, float secondsSinceLook) {
    // Noted before the checks below, so that even a newcomer has a position to compare at the next
    // glance.
    current[object.Id()] = {object.UseCount(), position};
    const auto before = previous.find(object.Id());
    // The same id with another use count is an object taken into use again, whose old position
    // says nothing about its motion.
    if (before == previous.end() || before->second.use != object.UseCount() || secondsSinceLook <= 0) return Vec3(0);
    const Vec3 velocity = (position - before->second.position) / secondsSinceLook;
    // One unit in 0.2 seconds is a speed of 5. Twenty units would be 100, above the limit, and so
    // count as a jump and not as motion.
    return glm::length(velocity) > FASTEST_MOTION ? Vec3(0) : velocity;
}
