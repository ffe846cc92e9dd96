// One physics step of a busy run, through real objects and hooks: chasers packed round the hero, shots circling through
// them, pickups lying about, and area queries.

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "host/headless/simulation.h"
#include "tools/bench/crowd_shape.h"

#include <benchmark/benchmark.h>

namespace {

// Adds its calls to a count shared by all the listeners of a Battle. The pointer has to be set
// before the first physics step, as Listen does.
class Listener final : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++*calls; }
    void OnTriggerStay(Collider&) override { ++*calls; }
    void OnContactStay(Collider&) override { ++*calls; }

    int64_t* calls = nullptr;
};

class Chaser final : public Component {
public:
    // Aims at where the hero stands before the step, and replaces whatever velocity the last
    // collisions left.
    void PhysicsStep() override { body->velocity = Math::Normalized(hero->Position() - Object().Position()) * speed; }

    Body* body = nullptr;
    const SceneObject* hero = nullptr;
    float speed = 0;
};

// Keeps turning, and so goes round in a circle.
class Circler final : public Component {
public:
    void PhysicsStep() override { body->velocity = turn * body->velocity; }

    Body* body = nullptr;
    // Two degrees a step about the vertical, so a full circle takes 180 steps, the same turn as
    // the shots make in the Box2D benchmark.
    Quat turn = Math::AngleAxis(2, Math::UP);
};

class Battle final {
public:
    Battle(int chaserCount, float heroSpeed) {
        simulation.Launch();
        SceneObject& hero = Make("Player", {}, 0.7f);
        Listen(hero);
        // The hero circles too, by the same component as the shots. With a speed of 0 there is
        // nothing to turn and he gets no motion of his own. His mass of 1000 is set here through
        // the returned body.
        SendRound(hero, Math::FORWARD * heroSpeed).mass = 1000;
        Make("Collector", {}, 2.5f, &hero).Get<Collider>().isTrigger = true;

        // The same spiral as in the Box2D benchmark, so both crowds start from the same places.
        for (int i = 0; i < chaserCount; ++i) AddChaser(hero, Math::Heading(137.5f * i) * std::sqrt(0.7f * i + 2));
        for (int i = 0; i < SHOT_COUNT; ++i) {
            SceneObject& shot = Make("Weapon", Somewhere(20), 0.5f);
            shot.Get<Collider>().isTrigger = true;
            Listen(shot);
            SendRound(shot, Math::Heading(random.Range(0.0f, 360.0f)) * 15.0f);
        }
        for (int i = 0; i < PICKUP_COUNT; ++i)
            Make("Collectible", Somewhere(40), 0.4f).Get<Collider>().isTrigger = true;
        for (int i = 0; i < SETTLING_STEPS; ++i) Step();
    }

    void Step() {
        // The hooks set the velocities that Physics::Step then moves the bodies by; in the other
        // order each step would use the velocities of the one before.
        Scene::Current().Run(Phase::PHYSICS_STEP);
        Physics::Step();
        // A chaser also has a collider on the Crowd layer, which this mask leaves out, so the
        // queries ask for one collider per chaser.
        const LayerMask enemies = LayerMask::Of({"Enemy"});
        for (int i = 0; i < QUERY_COUNT; ++i) {
            benchmark::DoNotOptimize(Physics::OverlapSphere(Somewhere(20), 2, enemies));
        }
    }

    // Returns copies, so a snapshot taken before a step can be compared with one taken after it.
    std::vector<Vec3> ChaserPositions() const {
        std::vector<Vec3> positions;
        for (const SceneObject* chaser : chasers) positions.push_back(chaser->Position());
        return positions;
    }

    int64_t hookCalls = 0;

private:
    Vec3 Somewhere(float radius) {
        const Vec2 point = random.InsideUnitCircle() * radius;
        return {point.x, 0, point.y};
    }

    // The layer's name serves as the object's name as well. The position is relative to the
    // parent, so a child made at {} sits at its parent's centre.
    static SceneObject& Make(const std::string& layer, Vec3 position, float radius, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(layer, parent);
        object.SetLayer(Layer::Named(layer));
        object.SetLocalPosition(position);
        object.Add<SphereCollider>().radius = radius;
        return object;
    }

    void Listen(SceneObject& object) { object.Add<Listener>().calls = &hookCalls; }

    static Body& SendRound(SceneObject& object, Vec3 velocity) {
        Body& body = object.Add<Body>();
        body.velocity = velocity;
        object.Add<Circler>().body = &body;
        return body;
    }

    // Like the game's enemies, it has one collider for the hero and his weapons, and one for the crowd.
    void AddChaser(const SceneObject& hero, Vec3 position) {
        SceneObject& object = Make("Enemy", position, CHASER_RADIUS);
        Make("Crowd", {}, CHASER_RADIUS, &object);
        Chaser& chaser = object.Add<Chaser>();
        chaser.body = &object.Add<Body>();
        chaser.hero = &hero;
        chaser.speed = random.Range(2.0f, 5.0f);
        chasers.push_back(&object);
    }

    Simulation simulation{{}, {.firstScene = ""}};
    // The fixed seed gives each launch the same places, headings and speeds.
    RandomStream random{1};
    std::vector<SceneObject*> chasers;
};

// Over the pairs that overlap.
double MeanOverlap(const std::vector<Vec3>& positions) {
    // Each pair is looked at once. Chasers 1.0 apart overlap by 0.2, since their radii add up to
    // 1.2; those 1.5 apart add neither to the sum nor to the count. With no overlap at all the
    // result is 0. For 2000 chasers this is about two million pairs, so it belongs outside the
    // timed loop.
    double sum = 0;
    int pairs = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const float overlap = 2 * CHASER_RADIUS - glm::distance(positions[i], positions[j]);
            sum += std::max(0.0f, overlap);
            pairs += overlap > 0;
        }
    }
    return sum / std::max(1, pairs);
}

// Both lists must hold the same chasers in the same order, and at least one.
double MeanMove(const std::vector<Vec3>& before, const std::vector<Vec3>& after) {
    double sum = 0;
    for (size_t i = 0; i < before.size(); ++i) sum += glm::distance(before[i], after[i]);
    return sum / static_cast<double>(before.size());
}

// Overlap and jitter are in percent of a chaser's radius.
void PhysicsStep(benchmark::State& state, float heroSpeed) {
    Battle battle(static_cast<int>(state.range(0)), heroSpeed);
    // Forgets the calls made while the crowd settled.
    battle.hookCalls = 0;
    for (auto _ : state) battle.Step();
    state.counters["hooks"] = {static_cast<double>(battle.hookCalls), benchmark::Counter::kAvgIterations};

    const std::vector<Vec3> before = battle.ChaserPositions();
    // One more step, neither timed nor counted among the hooks, to see how far the chasers still
    // move.
    battle.Step();
    state.counters["overlap%"] = 100 * MeanOverlap(before) / CHASER_RADIUS;
    // Only round a resting hero is movement a sign of jitter; a moving one draws the whole crowd
    // along. A mean move of 0.006 is 1 percent of the radius.
    if (heroSpeed == 0) state.counters["jitter%"] = 100 * MeanMove(before, battle.ChaserPositions()) / CHASER_RADIUS;
}

BENCHMARK_CAPTURE(PhysicsStep, moving_hero, HERO_SPEED)
    ->Arg(500)
    ->Arg(2000)
    ->Iterations(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PhysicsStep, resting_hero, 0)->Arg(500)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
