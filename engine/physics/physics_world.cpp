#include "engine/physics/physics_world.h"

#include "engine/core/app_static.h"
#include "engine/core/prefetch.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <bit>
#include <new>
#include <span>

namespace {

// Units round each solid within which a neighbour may be pushed against it during the step.
constexpr float PUSH_MARGIN = 0.04f;

AppStatic<PhysicsWorld> world;

float BoundingRadius(const Volume& volume) {
    return volume.isBox ? glm::length(volume.halfSize) : volume.radius;
}

// Straight into the entry, where assigning would copy the volume field by field once more.
void ReadVolume(ColliderEntry& entry) {
    new (&entry.volume) Volume(entry.collider->WorldVolume());
}

bool HasListener(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) { return component->HearsContacts(); });
}

} // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

void PhysicsWorld::Add(Body& body) {
    body.index = static_cast<int>(bodies.size());
    bodies.push_back({&body, &body.Object()});
}

void PhysicsWorld::Remove(Body& body) {
    bodies[body.index] = bodies.back();
    bodies.back().body->index = body.index;
    bodies.pop_back();
    body.index = -1;
}

void PhysicsWorld::Add(Collider& collider) {
    collider.slot = colliders.Add(collider);
    newcomers.push_back(colliders.HandleOf(collider.slot));
}

void PhysicsWorld::Remove(Collider& collider) {
    colliders.Remove(std::exchange(collider.slot, -1));
}

void PhysicsWorld::ForgetBody(const Collider& collider) {
    colliders[collider.slot].knowsBody = false;
}

void PhysicsWorld::Step(float seconds) {
    PlanMoves(seconds);
    ReadSolids();
    SeparateSolids();
    MoveBodies();
    PlaceColliders();
    FindTriggerMeetings();
    reporter.Report();
}

void PhysicsWorld::PlanMoves(float seconds) {
    movers.assign(bodies.size() + 1, {});
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + FETCH_AHEAD < bodies.size()) FetchSoon(bodies[i + FETCH_AHEAD].body);
        Body& body = *bodies[i].body;
        bodies[i].move = body.velocity * seconds + std::exchange(body.nudge, Vec3(0));
        body.velocity *= std::max(0.0f, 1 - body.drag * seconds);
        movers[i + 1] = {OnGround(bodies[i].move), 1 / body.mass};
    }
}

// Each solid enters its grid as a circle round the whole of its planned move. Triggers are read later. The colliders,
// their objects and their bodies lie scattered in memory, and are asked for some slots ahead.
void PhysicsWorld::ReadSolids() {
    for (GroundGrid& grid : solids) grid.Clear();
    for (int slot = 0; slot < colliders.SlotCount(); ++slot) {
        if (slot + 2 * FETCH_AHEAD < colliders.SlotCount()) {
            const ColliderEntry& ahead = colliders[slot + 2 * FETCH_AHEAD];
            FetchSoon(ahead.collider);
            FetchSoon(ahead.object);
            __builtin_prefetch(ahead.bodyAddress);
        }
        ColliderEntry& entry = colliders[slot];
        if (!entry.collider) continue;
        if (!entry.knowsBody) LookUpBody(entry);
        entry.isSolid = !entry.collider->isTrigger;
        if (!entry.isSolid) continue;

        ReadMoverAndLayer(entry);
        ReadVolume(entry);
        if (entry.mover != 0) bodies[entry.mover - 1].move.y = 0;
        const Vec2 halfMove = movers[entry.mover].move / 2.0f;
        const float reach = BoundingRadius(entry.volume) + glm::length(halfMove) + PUSH_MARGIN;
        solids[entry.layer.index].Add({OnGround(entry.volume.center) + halfMove, reach, slot});
    }
}

void PhysicsWorld::ReadMoverAndLayer(ColliderEntry& entry) {
    const Body* body = entry.body.Get();
    entry.mover = body ? body->index + 1 : 0;
    entry.layer = entry.object->GetLayer();
}

// Not done on enabling, when the object may still be on its way from a pool to its parent.
void PhysicsWorld::LookUpBody(ColliderEntry& entry) {
    entry.body = entry.collider->FindBody();
    entry.bodyAddress = entry.body.Get();
    entry.isHeard = HasListener(entry.collider->Object()) || (entry.body && HasListener(entry.body->Object()));
    entry.knowsBody = true;
}

void PhysicsWorld::SeparateSolids() {
    pairs.clear();
    for (const auto& [first, second] : matrix) solids[first].FindPairs(solids[second], pairs);
    contacts.Solve(colliders, pairs, movers);
    for (const auto [first, second] : contacts.Touching()) reporter.Add(first, second);
}

// Setting a pose reads the flags of the object's children, so they are asked for too, in three stages a few turns
// apart: the object, the list of its children, and the children's first lines. Placing an object adds or removes no
// body, so the list's ends are read once.
void PhysicsWorld::MoveBodies() {
    const std::span<BodyEntry> entries = bodies;
    const CrowdSolver::Mover* const moved = movers.data() + 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + 3 * FETCH_AHEAD < entries.size()) FetchSoon(entries[i + 3 * FETCH_AHEAD].object);
        if (i + 2 * FETCH_AHEAD < entries.size())
            __builtin_prefetch(entries[i + 2 * FETCH_AHEAD].object->Children().data());
        if (i + FETCH_AHEAD < entries.size())
            for (const SceneObject* child : entries[i + FETCH_AHEAD].object->Children()) __builtin_prefetch(child);
        BodyEntry& entry = entries[i];
        entry.move = {moved[i].move.x, entry.move.y, moved[i].move.y};
        if (entry.move == Vec3(0)) continue;
        SceneObject& object = *entry.object;
        object.SetPosition(object.Position() + entry.move);
        entry.arrival = object.LocalPosition();
    }
}

// Triggers are read only now, since one may hang below several bodies that have all moved.
void PhysicsWorld::PlaceColliders() {
    for (GroundGrid& grid : solids) grid.Clear();
    for (GroundGrid& grid : triggers) grid.Clear();
    newcomers.clear();
    for (int slot = 0; slot < colliders.SlotCount(); ++slot) {
        ColliderEntry& entry = colliders[slot];
        if (!entry.collider) continue;
        if (!entry.isSolid) {
            ReadMoverAndLayer(entry);
            ReadVolume(entry);
        } else if (entry.mover != 0) {
            entry.volume.center += bodies[entry.mover - 1].move;
        }
        entry.isPlaced = true;
        GroundGrid& grid = (entry.isSolid ? solids : triggers)[entry.layer.index];
        grid.Add({OnGround(entry.volume.center), BoundingRadius(entry.volume), slot});
    }
}

void PhysicsWorld::FindTriggerMeetings() {
    pairs.clear();
    for (const auto& [first, second] : matrix) {
        triggers[first].FindPairs(triggers[second], pairs);
        triggers[first].FindPairs(solids[second], pairs);
        if (first != second) triggers[second].FindPairs(solids[first], pairs);
    }
    for (const GroundGrid::Pair pair : pairs) {
        const ColliderEntry& first = colliders[pair.first];
        const ColliderEntry& second = colliders[pair.second];
        const bool ofOneBody = first.mover != 0 && first.mover == second.mover;
        if (ofOneBody || (!first.isHeard && !second.isHeard)) continue;
        if (first.volume.Overlaps(second.volume)) reporter.Add(pair.first, pair.second);
    }
}

void PhysicsWorld::Interpolate(float stepFraction) {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const BodyEntry& entry = bodies[i];
        SceneObject& object = *entry.object;
        object.drawOffset = object.LocalPosition() == entry.arrival ? entry.move * (stepFraction - 1) : Vec3(0);
    }
}

std::vector<PhysicsWorld::Found>& PhysicsWorld::FindNear(Vec3 center, float radius, LayerMask layers) {
    pairs.clear();
    for (uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
        const int layer = std::countr_zero(bits);
        solids[layer].FindTouching({OnGround(center), radius, 0}, pairs);
        triggers[layer].FindTouching({OnGround(center), radius, 0}, pairs);
    }
    found.clear();
    for (const GroundGrid::Pair pair : pairs) {
        const ColliderEntry& entry = colliders[pair.second];
        if (entry.isPlaced) found.push_back({entry.collider, entry.volume, entry.age});
    }
    for (const ColliderTable::Handle handle : newcomers) {
        const ColliderEntry& entry = colliders[handle.slot];
        if (!colliders.IsLive(handle) || !layers.Contains(entry.collider->Object().GetLayer())) continue;
        found.push_back({entry.collider, entry.collider->WorldVolume(), entry.age});
    }
    return found;
}
