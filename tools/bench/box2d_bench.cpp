// The crowd of the physics step, stepped by Box2D, to measure the game's whole frame against: 500 chasers packed
// round a moving hero, 200 circling and 600 resting sensors, and 50 area queries a step. It runs before WorstFrame,
// which reports its share of this step: `build/bench --benchmark_filter='Box2DStep|WorstFrame/'`.
#include "tools/bench/crowd_shape.h"
#include "tools/bench/measures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <random>
#include <vector>

namespace {

constexpr float STEP = 1.f / 60;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;
// Times STEP this is 2 degrees a step, so a shot closes its circle in 180 steps, or 3 seconds. At
// the shots' 15 units a second that circle has a radius of about 7.2.
constexpr float TURN = 2 * 3.14159265f / 180 * 60; // radians a second, as the game's circling shots turn

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Puts only the middle value in its place, which is cheaper than a full sort but reorders the
// caller's vector. There must be at least one value. With an even count it gives the upper of the
// two middle ones: index 500 of 1000.
double Median(std::vector<double>& values) {
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

// The world calls this from inside its step, when two fixtures start or stop touching. A pair that
// stays in touch adds nothing in between.
class Counter final : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++calls; }
    void EndContact(b2Contact*) override { ++calls; }
    int64_t calls = 0;
};

// Counts the chasers whose circles meet the query's.
class Overlaps final : public b2QueryCallback {
public:
    // The world reports the fixtures whose bounding boxes meet the query's box, corners included,
    // so the distance has to be tested here: with a radius of 2, a centre less than 2.6 away
    // counts. Returning true asks for the next fixture; false would end the query early.
    bool ReportFixture(b2Fixture* fixture) override {
        const b2Vec2 offset = fixture->GetBody()->GetPosition() - centre;
        found += !fixture->IsSensor() && offset.Length() < radius + CHASER_RADIUS;
        return true;
    }
    b2Vec2 centre;
    float radius = 2;
    int found = 0;
};

class Crowd final {
public:
    explicit Crowd(int chaserCount) {
        world.SetContactListener(&counter);
        hero = Add(b2_dynamicBody, {0, 0}, 0.7f, false);
        // Changing a fixture's density leaves the body's mass as it was until ResetMassData. The
        // hero then weighs over a thousand times as much as a chaser, so the crowd hardly slows
        // him. The collector added below has the default density of 0 and adds no mass.
        hero->GetFixtureList()->SetDensity(1000);
        hero->ResetMassData();
        b2CircleShape reach; // the collector, a trigger that goes with the hero
        reach.m_radius = 2.5f;
        b2FixtureDef collector;
        collector.shape = &reach;
        collector.isSensor = true;
        hero->CreateFixture(&collector);
        for (int i = 0; i < chaserCount; ++i) {
            // A spiral by the golden angle, which spreads the chasers evenly without overlapping
            // the hero: the first stands 1.41 out, beyond the two radii of 0.7 and 0.6, and the
            // last of 500 about 18.7 out.
            const float angle = 137.5f * float(i) * 3.14159265f / 180, reach = std::sqrt(0.7f * float(i) + 2);
            chasers.push_back(
                Add(b2_dynamicBody, {std::cos(angle) * reach, std::sin(angle) * reach}, CHASER_RADIUS, false));
            speeds.push_back(std::uniform_real_distribution(2.f, 5.f)(random));
        }
        for (int i = 0; i < SHOT_COUNT; ++i) {
            b2Body* shot = Add(b2_kinematicBody, Somewhere(20), 0.5f, true);
            const float heading = std::uniform_real_distribution(0.f, 6.2831853f)(random);
            shot->SetLinearVelocity({std::cos(heading) * 15, std::sin(heading) * 15});
            shots.push_back(shot);
        }
        for (int i = 0; i < PICKUP_COUNT; ++i) Add(b2_staticBody, Somewhere(40), 0.4f, true);
        // Ten simulated seconds, so that the crowd has closed in on the hero before anything is
        // timed.
        for (int i = 0; i < SETTLING_STEPS; ++i) Step();
    }

    void Step() {
        const b2Vec2 at = hero->GetPosition();
        // Contacts change the velocities of dynamic bodies, so the hero and the chasers are given
        // theirs anew before each step.
        hero->SetLinearVelocity({0, HERO_SPEED});
        for (size_t i = 0; i < chasers.size(); ++i) {
            b2Vec2 way = at - chasers[i]->GetPosition();
            way.Normalize();
            chasers[i]->SetLinearVelocity(speeds[i] * way);
        }
        const b2Rot turn(TURN * STEP);
        // Turning the velocity keeps its length, so the shots hold their speed. They are
        // kinematic, and no contact pushes them off course.
        for (b2Body* shot : shots) shot->SetLinearVelocity(b2Mul(turn, shot->GetLinearVelocity()));
        world.Step(STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (int i = 0; i < QUERY_COUNT; ++i) {
            Overlaps query;
            query.centre = at + Somewhere(20);
            // The box's half side of 2 has to match the radius in Overlaps. A chaser whose centre
            // lies outside the box is still reported if its own box reaches in.
            world.QueryAABB(&query, {query.centre - b2Vec2(2, 2), query.centre + b2Vec2(2, 2)});
            benchmark::DoNotOptimize(query.found);
        }
    }

    Counter counter;

private:
    // A random point in a disc. The square root makes the spread even by area: a share of 0.25
    // gives half the radius, and the inner half holds a quarter of the disc. Without it the points
    // would bunch in the middle.
    b2Vec2 Somewhere(float radius) {
        std::uniform_real_distribution<float> share(0, 1);
        const float angle = share(random) * 6.2831853f, reach = std::sqrt(share(random)) * radius;
        return {std::cos(angle) * reach, std::sin(angle) * reach};
    }

    b2Body* Add(b2BodyType type, b2Vec2 position, float radius, bool sensor) {
        b2BodyDef body;
        body.type = type;
        body.position = position;
        body.fixedRotation = true;
        b2Body* made = world.CreateBody(&body);
        b2CircleShape circle;
        circle.m_radius = radius;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1;
        fixture.friction = 0;
        fixture.isSensor = sensor;
        made->CreateFixture(&fixture);
        return made;
    }

    b2World world{{0, 0}};
    // The world owns the bodies; these pointers are valid as long as it lives.
    b2Body* hero = nullptr;
    std::vector<b2Body*> chasers;
    std::vector<float> speeds;
    std::vector<b2Body*> shots;
    std::mt19937 random{1};
};

void Box2DStep(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    // Drops the contacts counted while the crowd settled, which would otherwise swell the average
    // per step.
    crowd.counter.calls = 0;
    std::vector<double> steps, processor;
    for ([[maybe_unused]] auto iteration : state) {
        // The thread's clock is read first and last, so that reading it does not count towards the
        // wall time.
        const double ownStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double start = Milliseconds(CLOCK_MONOTONIC);
        crowd.Step();
        steps.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
        processor.push_back(Milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart);
    }
    box2DStepMilliseconds = Median(steps);
    box2DStepProcessorMilliseconds = Median(processor);
    state.counters["median"] = box2DStepMilliseconds;
    state.counters["processor"] = box2DStepProcessorMilliseconds;
    state.counters["contacts"] = {static_cast<double>(crowd.counter.calls), benchmark::Counter::kAvgIterations};
}

BENCHMARK(Box2DStep)->Arg(500)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
