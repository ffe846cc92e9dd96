/*
 * Drives the physics step by hand on small scenes and compares where bodies end up, and what their
 * colliders report, with results worked out beforehand. Scenes come from XML snippets through the
 * fixture's helpers and move on by Physics::Step or, where tweens and drawing matter, by whole
 * engine frames. A listening component turns a step into a list of words, so that the order of the
 * calls is checked as well as their content. The tests of the grid and of the solver need no
 * scene: they compare the results with a search of all pairs and with a plain loop.
 */
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/crowd_solver.h"
#include "engine/physics/ground_grid.h"
#include "engine/physics/physics.h"
#include "engine/tweens/tween.h"
#include "tests/support/engine_test.h"

#include <optional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down what its object is told, in the order of the calls, as words such as "enter first".
// A contact has words for its start and its going on, but none for its end.
class Recorder final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        // The note comes before the callback, so an "enter" is on the list even when the callback
        // disables this very object.
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnContactEnter(Collider& other) override { Note("touch", other); }
    void OnContactStay(Collider& other) override { Note("press", other); }

    // What it hears in one more step.
    std::vector<std::string> Next() {
        // Clearing first makes the result the calls of this one step; whatever was heard in steps
        // taken by other means is dropped.
        heard.clear();
        Physics::Step();
        return heard;
    }

    std::function<void(Collider&)> onEnter;

private:
    void Note(const std::string& what, const Collider& other) { heard.push_back(what + " " + other.Object().Name()); }

    std::vector<std::string> heard;
};

class PhysicsTest : public EngineTest {
protected:
    // No radius is given, and the tests count on 0.5: two such spheres touch when their centres
    // are 1 apart.
    static SceneObject& Solid(const std::string& name, const std::string& layer, Vec3 position) {
        SceneObject& object =
            InstantiateXml("<Object name='" + name + "' layer='" + layer + "'><Body/><SphereCollider/></Object>");
        object.SetPosition(position);
        return object;
    }
    static SceneObject& Trigger(const std::string& name, const std::string& layer, Vec3 position) {
        // It is made solid and switched at once, before a step can see it, so it never pushes
        // anything.
        SceneObject& object = Solid(name, layer, position);
        object.Get<Collider>().isTrigger = true;
        return object;
    }
    // Its near face is the plane x = 5.
    static SceneObject& Wall() {
        // The turn by 90 degrees lays the length of 100 along z and the thickness of 1 along x, so
        // the wall fills x from 5 to 6 and z from -50 to 50. A sphere of radius 0.5 is stopped
        // with its centre at x = 4.5.
        return InstantiateXml(R"(<Object name="wall" layer="Wall" position="5.5 0 0" rotation="0 90 0">
                                   <BoxCollider size="100 6 1"/></Object>)");
    }
    // A step lasts 0.02 seconds, so 50 of them make one second: a body with a speed of 3 covers 3
    // units.
    static void Steps(int count) {
        for (int i = 0; i < count; ++i) Physics::Step();
    }
};

TEST_F(PhysicsTest, OnlyABodyWithoutSolidsLeavesTheGroundAndDragSlowsIt) {
    SceneObject& walker = Solid("walker", "Enemy", {});
    SceneObject& bomb = Trigger("bomb", "Weapon", {});
    walker.Get<Body>().velocity = bomb.Get<Body>().velocity = {2, -3, 0};
    walker.Get<Body>().drag = 1;
    Steps(50);
    // The bomb has only a trigger and sinks by 3 in its second; the walker, which is solid, keeps
    // its height although its velocity also points down.
    EXPECT_NEAR(bomb.Position().y, -3, 1e-3);
    EXPECT_EQ(walker.Position().y, 0);
    // With a drag of 1 the speed falls off as exp(-t), and the way covered in one second is 2 * (1
    // - 1/e), about 1.264, instead of 2.
    EXPECT_NEAR(walker.Position().x, 1.27, 0.01);
}

TEST_F(PhysicsTest, SolidsPartByTheirMassesEvenFromOneSpotAndReportContact) {
    SceneObject& hero = Solid("hero", "Player", {});
    SceneObject& enemy = Solid("enemy", "Enemy", {});
    // The two must end 1 apart and share that way inversely to their masses of 9 and 1: the hero
    // gives way by 0.1 and the enemy by 0.9. Both start at the origin, where their centres give no
    // direction to part in, so the test looks at lengths and not at axes.
    hero.Get<Body>().mass = 9;
    Recorder& recorder = hero.Add<Recorder>();
    EXPECT_THAT(recorder.Next(), ElementsAre("touch enemy"));
    EXPECT_THAT(recorder.Next(), ElementsAre("press enemy"));
    Steps(10);
    EXPECT_NEAR(glm::length(hero.Position()), 0.1, 0.01);
    EXPECT_NEAR(glm::length(enemy.Position()), 0.9, 0.01);
    enemy.SetPosition({3, 0, 0});
    EXPECT_THAT(recorder.Next(), IsEmpty());
}

TEST_F(PhysicsTest, AWallStopsAnySpeedAndAnyPushAndLetsABodySlide) {
    Wall();
    SceneObject& fast = Solid("fast", "Enemy", {0, 0, 20});
    // At 1000 units a second a step covers 20 units, far more than the wall's thickness, so a
    // check of the end position alone would miss the wall. Along the wall the body keeps its speed
    // of 5 and goes from z = 20 to z = 25.
    fast.Get<Body>().velocity = {1000, 0, 5};
    SceneObject& squeezed = Solid("squeezed", "Enemy", {4, 0, 0});
    Body& pusher = Solid("pusher", "Player", {2, 0, 0}).Get<Body>();
    // The heavy pusher would by itself go from x = 2 to x = 12 within the second, driving the
    // light body before it into the wall. The limit is checked after each step, since a body that
    // slipped in and came out again would pass a check at the end.
    pusher.mass = 1000;
    pusher.velocity = {10, 0, 0};
    for (int i = 0; i < 50; ++i) {
        Physics::Step();
        ASSERT_LT(squeezed.Position().x, 4.6f);
    }
    EXPECT_NEAR(fast.Position().x, 4.5, 1e-3);
    EXPECT_NEAR(fast.Position().z, 25, 0.01);
}

TEST_F(PhysicsTest, ATweenMovesABodyOnTopOfItsVelocityButNotThroughAWall) {
    Wall();
    SceneObject& enemy = Solid("enemy", "Enemy", {});
    enemy.Get<Body>().velocity = {0, 0, 1};
    Tween::MoveBody(enemy.Get<Body>(), {30, 0, 2}, 0.075f);
    RunFor(1);
    EXPECT_NEAR(enemy.Position().x, 4.5, 1e-3);
    // In one second the tween brings 2 along z and the velocity brings 1, together 3, while the
    // wall holds x at 4.5.
    EXPECT_NEAR(enemy.Position().z, 3, 0.05);

    Tween::MoveBody(enemy.Get<Body>(), {}, 0.075f);
    // The second tween is cut off before it has run. Were it to live on, it would draw the body
    // towards the origin, and a velocity kept from before would carry it on to z = 4; staying at 3
    // shows that neither outlasts the disabling.
    enemy.SetActive(false);
    RunFor(1);
    enemy.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(enemy.Position().z, 3, 0.05) << "A move of its last use has followed it out of the pool.";
}

TEST_F(PhysicsTest, APackedCrowdComesToRestWithLittleOverlap) {
    InstantiateXml(R"(<Object name="post" layer="Crowd"><SphereCollider/></Object>)");
    std::vector<SceneObject*> crowd;
    // Turning by 137.5 degrees from one body to the next, with the radius growing as a square
    // root, spreads the 300 bodies evenly over a disc without two on one spot. The first lies
    // about 1.41 from the post and the last about 17.3.
    for (int i = 0; i < 300; ++i) crowd.push_back(&Solid("", "Crowd", Math::Heading(137.5f * i) * std::sqrt(i + 2.f)));
    for (int step = 0; step < 600; ++step) {
        // The velocity is set anew before each step so that every body keeps pressing towards the
        // post at 3 units a second. Over 600 steps that is 36 units, more than the outermost has
        // to go, so the crowd is packed well before the end.
        for (SceneObject* each : crowd) each->Get<Body>().velocity = Math::Normalized(each->Position()) * -3.0f;
        Physics::Step();
    }
    // At a fraction of 0 a body is drawn where its last step began, so the length of its draw
    // offset is the way it went in that step. A body with nothing in its way would make 0.06; the
    // crowd may average less than 0.005.
    Physics::Interpolate(0);
    float move = 0, deepest = 0;
    for (const SceneObject* each : crowd) {
        move += glm::length(each->drawOffset) / crowd.size();
        for (const SceneObject* other : crowd) {
            // Two radii make 1, so 1 minus the distance is the depth of an overlap, and a negative
            // value means a gap and loses against the 0 it starts from.
            if (other != each) deepest = std::max(deepest, 1 - glm::distance(each->Position(), other->Position()));
        }
    }
    EXPECT_LT(move, 0.005);
    EXPECT_LT(deepest, 0.15);
}

TEST_F(PhysicsTest, TriggersReportInOrderOfCreationByLayerAndByHeight) {
    SceneObject& first = Solid("first", "Enemy", {});
    first.SetActive(false);
    Trigger("second", "EnemyShot", {0.5f, 0, 0});
    Trigger("other-layer", "Collectible", {});
    Solid("too-low", "Enemy", {0, -1.1f, 0});
    // Disabled and enabled again after "second" was made, "first" must still be reported first:
    // age counts from creation and not from the last enabling.
    first.SetActive(true);
    SceneObject& shot = Trigger("shot", "Weapon", {});
    Recorder& recorder = shot.Add<Recorder>();
    EXPECT_THAT(recorder.Next(), ElementsAre("enter first", "stay first", "enter second", "stay second"));
    // From x = -0.9 the first is 0.9 away and still touched, while the second, at 0.5, is 1.4 away
    // and left behind. The step of leaving brings an "exit" without a "stay".
    shot.SetPosition({-0.9f, 0, 0});
    EXPECT_THAT(recorder.Next(), ElementsAre("stay first", "exit second"));
}

TEST_F(PhysicsTest, ArrivalsGoingsOnAndEndingsComeInOneOrderOfAge) {
    SceneObject& shot = Trigger("shot", "Weapon", {});
    std::vector<SceneObject*> crowd;
    for (const std::string name : {"a", "b", "c", "d", "e"}) crowd.push_back(&Solid(name, "Enemy", {}));
    // Round the shot, each out of the others' reach; or far off.
    const auto place = [&](std::string_view near) {
        for (size_t i = 0; i < crowd.size(); ++i) {
            const float angle = float(i) * 2 * Math::PI / float(crowd.size());
            // At a radius of 0.9 each is within the reach of 1 of the shot, while neighbours on
            // the circle are 2 * 0.9 * sin(36°), about 1.06, apart and do not push each other.
            // Those sent off stand at a radius of 18.
            const Vec3 round = Vec3(std::cos(angle), 0, std::sin(angle)) * 0.9f;
            crowd[i]->SetPosition(near.find(crowd[i]->Name()) != std::string_view::npos ? round : round * 20.0f);
        }
    };
    Recorder& recorder = shot.Add<Recorder>();
    place("bd");
    EXPECT_THAT(recorder.Next(), ElementsAre("enter b", "stay b", "enter d", "stay d"));
    place("abce");
    // Beginnings, continuations and endings are not grouped by kind but run through the others by
    // age, which is why "exit d" stands between c and e.
    EXPECT_THAT(recorder.Next(),
                ElementsAre("enter a", "stay a", "stay b", "enter c", "stay c", "exit d", "enter e", "stay e"));
    place("e");
    EXPECT_THAT(recorder.Next(), ElementsAre("exit a", "exit b", "exit c", "stay e"));
}

TEST_F(PhysicsTest, NothingIsSaidToOrAboutAPooledObjectAndItsNextUseEntersAnew) {
    SceneObject& shot = Trigger("shot", "Weapon", {});
    Solid("a", "Enemy", {});
    SceneObject& b = Solid("b", "Enemy", {});
    Recorder& recorder = shot.Add<Recorder>();
    // The shot disables itself while it hears of a, so neither the "stay" of a nor anything about
    // b, which it also touches, may follow.
    recorder.onEnter = [&](Collider&) { shot.SetActive(false); };
    EXPECT_THAT(recorder.Next(), ElementsAre("enter a"));

    shot.SetActive(true);
    // Now b is disabled while the shot hears of a, before its own turn has come. It gets no
    // "enter", and as it was never announced in this use, the next step brings no "exit" either.
    recorder.onEnter = [&](Collider&) { b.SetActive(false); };
    EXPECT_THAT(recorder.Next(), ElementsAre("enter a", "stay a"));
    EXPECT_THAT(recorder.Next(), ElementsAre("stay a"));
}

TEST_F(PhysicsTest, AChildBoxFollowsScaleAndTurnAndReportsToItsOwnBodyOnly) {
    SceneObject& boss = InstantiateXml(R"(<Object name="boss" layer="EnemyShot"><Body/>
        <Object name="shot" rotation="0 45 0"><Body/>
          <BoxCollider name="Laser" trigger="true" center="0 0 .5" scale="1 1 0"/>
        </Object></Object>)");
    Solid("hero", "Player", {7, 0, 7});
    Solid("aside", "Player", {7, 0, 5});
    boss.Add<Recorder>().onEnter = [](Collider&) { ADD_FAILURE() << "The outer body heard it."; };
    Recorder& recorder = boss.Child("shot").Add<Recorder>();
    // With a scale of 0 along z the box has no depth and reaches neither figure.
    EXPECT_THAT(recorder.Next(), IsEmpty());
    // The centre at 0.5 is scaled along with the box, so it now runs from 0 to 12 along a line
    // turned by 45 degrees. The hero at (7, 0, 7) stands on that line, 9.9 out; the other at (7,
    // 0, 5) is 1.41 beside it, more than the half width of 0.5 and the radius of 0.5 together.
    boss.Child("shot/Laser").SetLocalScale({1, 1, 12});
    EXPECT_THAT(recorder.Next(), ElementsAre("enter hero", "stay hero"));
}

TEST(Volume, BoxesAreTestedAsTurned) {
    // The bar is given by half its extents and reaches 5 each way, along the line through (1, 0,
    // -1). Its upright bounding box spans about 3.6 along x and z, so a test of bounds alone would
    // wrongly accept the box at (3, 0, 3) too.
    const Volume bar = Volume::Box({}, {5, 0.1f, 0.1f}, Math::AngleAxis(45, Math::UP));
    EXPECT_TRUE(bar.Overlaps(Volume::Box({3, 0, -3}, Vec3(0.5f), Math::NO_ROTATION)));
    EXPECT_FALSE(bar.Overlaps(Volume::Box({3, 0, 3}, Vec3(0.5f), Math::NO_ROTATION)));
    EXPECT_FALSE(bar.Overlaps(Volume::Box({3, 1, -3}, Vec3(0.5f), Math::NO_ROTATION)));
}

TEST_F(PhysicsTest, QueriesSeeNewcomersAndNotTheDisabled) {
    SceneObject& inside = Solid("inside", "Enemy", {0.3f, 0, 0});
    SceneObject& gone = Solid("gone", "Enemy", {2, 0, 0});
    SceneObject& wall = Wall();
    Physics::Step();
    gone.SetActive(false);
    // Made after the last step, so the queries must take in what changed since then, without
    // another step.
    SceneObject& newcomer = Trigger("newcomer", "Enemy", {3, 0, 0.8f});

    const LayerMask enemies = LayerMask::Of({"Enemy"});
    EXPECT_THAT(Physics::OverlapSphere({}, 9, enemies),
                ElementsAre(inside.Find<Collider>(), newcomer.Find<Collider>()));
    const auto hit = Physics::SphereCast({}, 0.5f, Math::RIGHT, 9, LayerMask::All());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, newcomer.Find<Collider>());
    // The two radii make 1 and the newcomer lies 0.8 beside the path, so they meet sqrt(1 - 0.64)
    // = 0.6 before its centre at 3, thus at 2.4. The sphere at 0.3, which overlaps the start, is
    // not taken for a hit.
    EXPECT_NEAR(hit->distance, 2.4, 1e-3);
    EXPECT_FALSE(Physics::SphereCast({}, 0.5f, Math::RIGHT, 2.3f, enemies));
    // With a radius of 0.2 the sum is 0.7, less than the 0.8 to the side, so the cast passes the
    // newcomer and goes on to the wall.
    EXPECT_EQ(Physics::SphereCast({}, 0.2f, Math::RIGHT, 9, LayerMask::All()).value().collider, wall.Find<Collider>());
}

TEST_F(PhysicsTest, ABodyIsDrawnGlidingAndAPlacedOneWhereItIs) {
    SceneObject& hero = Solid("hero", "Player", {});
    const SceneObject& camera = SceneObject::Create("camera", &hero);
    hero.Get<Body>().velocity = {6, 0, 0};
    Step(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = camera.DrawPosition().x;
        Step();
        // A frame is 1/60 of a second and a step 1/50, so some frames see no step at all. Drawn
        // where the last step left it, the body would move by 0 or 0.12; between steps it must
        // glide by an even 0.1. The camera has no body and follows its parent's drawing.
        EXPECT_NEAR(camera.DrawPosition().x - before, 0.1, 1e-3);
    }
    hero.SetPosition({50, 0, 0});
    Physics::Interpolate(0.5f);
    // A placed body must not be drawn on its way from the old position, so even half way between
    // steps the value is exactly 50.
    EXPECT_EQ(camera.DrawPosition().x, 50);
}

TEST(GroundGrid, FindsExactlyTheTouchingPairsAcrossItsSeams) {
    RandomStream random(3);
    std::vector<GroundGrid::Circle> circles;
    GroundGrid grid;
    for (int id = 0; id < 900; ++id) {
        // Every hundredth circle is large, with radii from 0 up to 80, and the odd ones crowd
        // within 15 units while the even ones spread over 150. So the grid meets dense cells,
        // sparse ones and circles that cover many cells.
        const float radius = id % 100 == 0 ? id / 10.0f : random.Range(0.0f, 2.0f);
        grid.Add(
            circles.emplace_back(GroundGrid::Circle{random.InsideUnitCircle() * (id % 2 ? 15.f : 150.f), radius, id}));
    }
    std::vector<GroundGrid::Pair> pairs;
    grid.FindPairs(grid, pairs);

    // Multisets keep repeats, so a pair reported twice, as may happen where a large circle meets
    // the same cell on two sides of a seam, fails the test just as a missed pair does.
    std::multiset<std::pair<int, int>> found, expected;
    for (const auto [a, b] : pairs) found.emplace(std::min(a, b), std::max(a, b));
    for (const auto& a : circles) {
        for (const auto& b : circles) {
            if (a.id < b.id && glm::distance(a.center, b.center) <= a.radius + b.radius) expected.emplace(a.id, b.id);
        }
    }
    EXPECT_TRUE(found == expected) << found.size() << " of " << expected.size();
}

// A grid lays out only the cells in use, in the order of the whole wrapped grid, so the pairs come out in the order
// that they take when one circle far away makes the grid reach all the way round, on either axis or both.
TEST(GroundGrid, GivesThePairsOfACrowdInTheOrderOfTheWholeGrid) {
    struct Crowd {
        Vec2 center;
        float spread;
    };
    for (const auto& [center, spread] : {Crowd{{0, 0}, 15}, Crowd{{40, -25}, 15}, Crowd{{-7, 60}, 45}}) {
        // The same seed for each crowd, and braces that evaluate their values from left to right,
        // make the circles the same in every run.
        RandomStream random(5);
        std::vector<GroundGrid::Circle> crowd;
        for (int id = 0; id < 600; ++id) {
            crowd.push_back({center + random.InsideUnitCircle() * spread, random.Range(0.2f, 1.4f), id});
        }
        crowd[7].radius = 4;
        std::vector<GroundGrid::Circle> probes;
        for (int id = 600; id < 620; ++id) {
            probes.push_back({center + random.InsideUnitCircle() * spread, random.Range(0.0f, 3.0f), id});
        }
        const auto pairsWith = [&](std::optional<Vec2> farAway) {
            GroundGrid grid;
            GroundGrid probing;
            for (const auto& circle : crowd) grid.Add(circle);
            // At least 200 units away, the extra circle touches nothing: crowd and probes reach 45
            // units at most, plus their radii. It changes how far the grid extends and adds no
            // pair of its own.
            if (farAway) grid.Add({center + *farAway, 0.5f, 1000});
            for (const auto& circle : probes) probing.Add(circle);
            std::vector<GroundGrid::Pair> pairs;
            grid.FindPairs(grid, pairs);
            probing.FindPairs(grid, pairs);
            grid.FindTouching({center, 2.5f, -1}, pairs);
            std::vector<std::pair<int, int>> found;
            // Unlike in the test above, the ids are neither swapped nor sorted, since the order of
            // the pairs and within each pair is what is compared.
            for (const auto [a, b] : pairs) found.emplace_back(a, b);
            return found;
        };
        const auto alone = pairsWith(std::nullopt);
        // Guards against two empty lists agreeing: of 600 circles more than 150 pairs must come
        // out.
        EXPECT_GT(alone.size(), crowd.size() / 4);
        for (const Vec2& farAway : {Vec2(200, 150), Vec2(200, 0), Vec2(0, -200)}) {
            EXPECT_EQ(pairsWith(farAway), alone) << center.x << ", " << center.y << " beside " << farAway.x;
        }
    }
}

// The links one by one in their own order, as the solver relaxes them, and the mend against walls.
void SolveInOrder(std::span<CrowdSolver::Mover> movers, std::span<CrowdSolver::Link> links) {
    // The normal points from the first to the second, so a positive amount drives them apart, each
    // by its inverse mass. An inverse mass of 0 stays where it is.
    const auto push = [&](const CrowdSolver::Link& link, Vec2 amount) {
        movers[link.first].move -= amount * movers[link.first].inverseMass;
        movers[link.second].move += amount * movers[link.second].inverseMass;
    };
    for (CrowdSolver::Link& link : links) {
        // The sum must not be 0, so a link needs at least one side that can move; the test below
        // leaves out links whose first mover is immovable.
        link.share = 1 / (movers[link.first].inverseMass + movers[link.second].inverseMass);
        // An overlap is taken at four fifths while an open gap counts in full: -0.1 becomes -0.08,
        // and 0.1 stays 0.1. The push that the link brings along is damped likewise and applied
        // before the passes, which then correct it.
        link.slack = std::max(link.gap, link.gap * 0.8f);
        link.push *= 0.8f;
        push(link, link.normal * link.push);
    }
    for (int pass = 0; pass < 6; ++pass) {
        for (CrowdSolver::Link& link : links) {
            const float gap = link.slack + glm::dot(link.normal, movers[link.second].move - movers[link.first].move);
            // The push is a running total kept at 0 or above, so a link can take back what it gave
            // but never pulls. With two inverse masses of 1 the share is 0.5: a gap of -0.08 and
            // no push yet give 0.04, each side moves 0.04, and the gap is closed.
            const float amount = std::max(0.0f, link.push - gap * link.share);
            push(link, link.normal * (amount - link.push));
            link.push = amount;
        }
    }
    for (const CrowdSolver::Link& link : links) {
        if (movers[link.second].inverseMass > 0) continue;
        // A link to something immovable is set right at the end, whatever the passes left: a final
        // gap of -0.02 moves the first mover back by the full 0.02, regardless of its mass.
        movers[link.first].move += link.normal * std::min(0.0f, CrowdSolver::FinalGap(movers, link));
    }
}

TEST(CrowdSolver, GivesEveryMoverTheVeryMovesOfLinksTakenInTheirOrder) {
    RandomStream random(7);
    // Steps of many links and then of fewer, so that nothing is left over from the step before.
    for (const int linkCount : {900, 301, 40}) {
        // The ground, then movers of three masses, one of them immovable, some of which start at a negative zero.
        std::vector<CrowdSolver::Mover> movers(1);
        for (int i = 1; i < 200; ++i) {
            const Vec2 move = i % 17 == 0 ? Vec2(-0.0f) : random.InsideUnitCircle() * 0.1f;
            movers.push_back({move, i % 29 == 0 ? 0.0f : 1.0f / float(1 + i % 3)});
        }
        // Neighbours in runs, as a grid finds them, and walls.
        std::vector<CrowdSolver::Link> links;
        for (int i = 0; i < linkCount; ++i) {
            // Five links in a row share their first mover, as a grid would list them, and the
            // second lies a few places further on, wrapping round within 1 to 199. Every eleventh
            // link goes to mover 0.
            const int first = 1 + (i / 5) % 199;
            const int second = i % 11 == 0 ? 0 : 1 + (first + 1 + int(random.Range(0.0f, 12.0f))) % 199;
            if (first == second || movers[first].inverseMass == 0) continue;
            const Vec2 normal = glm::normalize(random.InsideUnitCircle() + Vec2(0.01f));
            links.push_back(
                {first, second, normal, random.Range(-0.3f, 0.2f), random.Range(0.0f, 0.5f) * float(i % 3)});
        }
        std::vector<CrowdSolver::Mover> expectedMovers = movers;
        std::vector<CrowdSolver::Link> expectedLinks = links;
        // Both solvers change movers and links in place, so the expected result is worked out on
        // copies taken before the real solver runs.
        SolveInOrder(expectedMovers, expectedLinks);
        CrowdSolver::Solve(movers, links);

        const auto bits = [](const auto& values) {
            // Comparing bytes and not values asks for the same rounding in each sum, and tells
            // -0.0 from 0.0, which == would call equal.
            return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(values[0]));
        };
        EXPECT_EQ(bits(movers), bits(expectedMovers)) << linkCount;
        EXPECT_EQ(bits(links), bits(expectedLinks)) << linkCount;
    }
}

} // namespace
