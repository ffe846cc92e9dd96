// The enabled bodies and colliders, and the step that moves them. The game uses it through physics.h.
#pragma once

#include "engine/physics/collider_table.h"
#include "engine/physics/layer_matrix.h"
#include "engine/physics/meeting_reporter.h"
#include "engine/physics/solid_contacts.h"

class SceneObject;

class PhysicsWorld final {
public:
    struct Found {
        Collider* collider;
        Volume volume;
        uint64_t age;
    };

    static PhysicsWorld& Current();

    void Add(Body& body);
    void Remove(Body& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The collider may now belong to another body.
    void ForgetBody(const Collider& collider);

    void Step(float seconds);
    void Interpolate(float stepFraction);

    // At least all the colliders of these layers that touch the sphere, in no order. Good until the next call.
    std::vector<Found>& FindNear(Vec3 center, float radius, LayerMask layers);

private:
    struct BodyEntry {
        Body* body;
        SceneObject* object; // the body's, which it never leaves
        Vec3 move{0};        // units in the last step
        Vec3 arrival{0};     // the local position after it: any other means that code has placed the object since
    };

    void PlanMoves(float seconds);
    void ReadSolids();
    void ReadMoverAndLayer(ColliderEntry& entry);
    void LookUpBody(ColliderEntry& entry);
    void SeparateSolids();
    void MoveBodies();
    void PlaceColliders();
    void FindTriggerMeetings();

    std::vector<BodyEntry> bodies;
    std::vector<CrowdSolver::Mover> movers; // the immovable ground, then one for each body
    ColliderTable colliders;
    std::vector<ColliderTable::Handle> newcomers; // enabled since the last step, and so in no grid
    const LayerMatrix matrix = LoadLayerMatrix();
    std::array<GroundGrid, MAX_LAYERS> solids;
    std::array<GroundGrid, MAX_LAYERS> triggers;
    SolidContacts contacts;
    MeetingReporter reporter{colliders};

    // Kept for their memory.
    std::vector<GroundGrid::Pair> pairs;
    std::vector<Found> found;
};
