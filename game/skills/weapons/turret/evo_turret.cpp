/*
 * Sets up a group of turret units round the target one by one, and then keeps moving them to other
 * places on the ring. Firing runs the two phases in order, since the movement loop indexes
 * turretUnits, which PlaceUnits fills. Places are offsets from the target and are added to its
 * position only at the moment of use, so the ring follows it.
 */
#include "game/skills/weapons/turret/evo_turret.h"

#include "engine/assets/fields.h"
#include "framework/core/utils/v_random.h"
#include "game/data/utils/v_game.h"
#include "game/run/level/level_pool.h"
#include "game/skills/projectiles/projectile_generator.h"
#include "game/skills/weapons/turret/evo_turret_unit.h"
#include "game/skills/weapons/turret/turret_ring.h"

#include <numeric>

REGISTER_COMPONENT(EvoTurret);

namespace {

constexpr int ADJACENT_INDEX_COUNT = 2; // places to each side that count as neighbours
constexpr int MAX_DRAWS = 30;
// Seconds between the departures of two units.
constexpr float MIN_STAGGER = 0.1f;
constexpr float MAX_STAGGER = 0.3f;

// A place for each last target, next to it or to one of those before it. Places are indices into a ring.
std::vector<int> GetNewPositionNearLastPositions(const std::vector<int>& lastTargets, int ringSize) {
    std::vector<int> candidates;
    std::vector<int> picks;
    for (const int last : lastTargets) {
        for (int step = -ADJACENT_INDEX_COUNT; step <= ADJACENT_INDEX_COUNT; ++step) {
            // Adding ringSize keeps the remainder from going negative: in a ring of 12, place 0
            // yields 10, 11, 1 and 2.
            if (step != 0) candidates.push_back((last + step + ringSize) % ringSize);
        }
        int pick = VRandom::Random(candidates);
        // Redraws while the place is already taken, but gives up after 30 draws in all and then
        // accepts a duplicate, so a crowded ring cannot stall the loop.
        for (int draws = 1; draws < MAX_DRAWS && std::ranges::count(picks, pick) > 0; ++draws)
            pick = VRandom::Random(candidates);
        picks.push_back(pick);
    }
    return picks;
}

} // namespace

void EvoTurret::Describe(Fields& fields) {
    WeaponController::Describe(fields);
    fields("generationInterval", generationInterval);
}

void EvoTurret::Init(std::shared_ptr<Weapon> served) {
    WeaponController::Init(std::move(served));
    // PlaceUnits adds units only until the list is long enough, so old entries would stop it from
    // placing new ones.
    turretUnits.clear();
}

void EvoTurret::ResetWeaponFiring() {
    // A routine that is still running is left alone, as a second one would move the same units
    // too. The units already out only take fresh values, each at its present position.
    if (!firingCoroutine.IsRunning()) firingCoroutine = StartRoutine(Firing());
    for (const ProjectileGroupPtr& group : projectileGroups) {
        if (SceneObject* unit = group->GetProjectile())
            unit->Get<EvoTurretUnit>().SetValues(*this, group, unit->Position());
    }
}

Routine EvoTurret::Firing() {
    co_await Seconds(startFiringDelay);
    co_await PlaceUnits();
    co_await SetTurretUnitMovementPosition();
}

Routine EvoTurret::PlaceUnits() {
    co_await WaitUntilPlaying();
    while (SetTurretUnitPositions().empty()) co_await Seconds(TURRET_UNIT_MOVEMENT_INTERVAL);
    // The ring is laid again after the wait, once it is known to have places.
    const std::vector<Vec3> places = TurretRing::Spread(SetTurretUnitPositions(), weapon->Number());
    // The list's size is both the count and the next free index, so a restarted routine goes on
    // after the units that already stand.
    while (turretUnits.size() < places.size()) {
        currentProjectilePos = target->Position() + places[turretUnits.size()];
        InitProjectile();
        co_await Seconds(generationInterval);
    }
}

void EvoTurret::InitProjectile() {
    auto& unit = LevelPool::Instance().GetEvoTurretUnit(&ProjectileGenerator::Instance().Object()).Get<EvoTurretUnit>();
    SetProjectileRange(unit.Object());
    Register(unit, currentProjectilePos);
    turretUnits.emplace_back(unit);
}

// Where the ring has too few places, the last units stay where they are.
Routine EvoTurret::SetTurretUnitMovementPosition() {
    while (true) {
        co_await Seconds(TURRET_UNIT_MOVEMENT_INTERVAL);
        const std::vector<Vec3> places = GetTurretUnitMovementTargets();
        for (size_t i = 0; i < places.size(); ++i) {
            co_await Seconds(VRandom::Range(MIN_STAGGER, MAX_STAGGER));
            // The target's position is read after the stagger, so each unit heads for where the
            // target is by then.
            turretUnits[i]->MoveTowardsTarget(target->Position() + places[i]);
        }
    }
}

std::vector<Vec3> EvoTurret::SetTurretUnitPositions() const {
    return TurretRing::Lay(weapon->Number(), MINIMUM_PLACEHOLDER_COUNT, weapon->Range(), 0);
}

std::vector<Vec3> EvoTurret::GetTurretUnitMovementTargets() const {
    const std::vector<Vec3> ring = SetTurretUnitPositions();
    if (ring.empty()) return {};
    std::vector<int> indices(ring.size());
    std::iota(indices.begin(), indices.end(), 0);
    indices = VGame::GetNonRepetitiveRandom(indices, int(turretUnits.size()), MAX_DRAWS);
    // Needs at least 5 places: in a ring of 4, two steps either way lead to the same place, and in
    // smaller rings a step can lead back to the start. Such rings use the random draw as it is.
    if (ring.size() > 2 * ADJACENT_INDEX_COUNT) indices = GetNewPositionNearLastPositions(indices, int(ring.size()));

    std::vector<Vec3> places;
    for (const int index : indices) places.push_back(ring[index]);
    return places;
}
