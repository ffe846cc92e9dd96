#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_grid.h"
#include "engine/physics/physics.h"
#include "engine/tweens/tween.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnContactEnter(Collider& other) override { Note("touch", other); }
    void OnContactStay(Collider& other) override { Note("press", other); }

    // What it hears in one more step.
    std::vector<std::string> Next() {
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
    static SceneObject& Solid(const std::string& name, const std::string& layer, Vec3 position) {
        SceneObject& object =
            InstantiateXml("<Object name='" + name + "' layer='" + layer + "'><Body/><SphereCollider/></Object>");
        object.SetPosition(position);
        return object;
    }
    static SceneObject& Trigger(const std::string& name, const std::string& layer, Vec3 position) {
        SceneObject& object = Solid(name, layer, position);
        object.Get<Collider>().isTrigger = true;
        return object;
    }
    // Its near face is the plane x = 5.
    static SceneObject& Wall() {
        return InstantiateXml(R"(<Object name="wall" layer="Wall" position="5.5 0 0" rotation="0 90 0">
                                   <BoxCollider size="100 6 1"/></Object>)");
    }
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
    EXPECT_NEAR(bomb.Position().y, -3, 1e-3);
    EXPECT_EQ(walker.Position().y, 0);
    EXPECT_NEAR(walker.Position().x, 1.27, 0.01);
}

TEST_F(PhysicsTest, SolidsPartByTheirMassesEvenFromOneSpotAndReportContact) {
    SceneObject& hero = Solid("hero", "Player", {});
    SceneObject& enemy = Solid("enemy", "Enemy", {});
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
    fast.Get<Body>().velocity = {1000, 0, 5};
    SceneObject& squeezed = Solid("squeezed", "Enemy", {4, 0, 0});
    Body& pusher = Solid("pusher", "Player", {2, 0, 0}).Get<Body>();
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
    EXPECT_NEAR(enemy.Position().z, 3, 0.05);

    Tween::MoveBody(enemy.Get<Body>(), {}, 0.075f);
    enemy.SetActive(false);
    RunFor(1);
    enemy.SetActive(true);
    RunFor(1);
    EXPECT_NEAR(enemy.Position().z, 3, 0.05) << "A move of its last use has followed it out of the pool.";
}

TEST_F(PhysicsTest, APackedCrowdComesToRestWithLittleOverlap) {
    InstantiateXml(R"(<Object name="post" layer="Crowd"><SphereCollider/></Object>)");
    std::vector<SceneObject*> crowd;
    for (int i = 0; i < 300; ++i) crowd.push_back(&Solid("", "Crowd", Math::Heading(137.5f * i) * std::sqrt(i + 2.f)));
    for (int step = 0; step < 600; ++step) {
        for (SceneObject* each : crowd) each->Get<Body>().velocity = Math::Normalized(each->Position()) * -3.0f;
        Physics::Step();
    }
    Physics::Interpolate(0);
    float move = 0, deepest = 0;
    for (const SceneObject* each : crowd) {
        move += glm::length(each->drawOffset) / crowd.size();
        for (const SceneObject* other : crowd) {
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
    first.SetActive(true);
    SceneObject& shot = Trigger("shot", "Weapon", {});
    Recorder& recorder = shot.Add<Recorder>();
    EXPECT_THAT(recorder.Next(), ElementsAre("enter first", "stay first", "enter second", "stay second"));
    shot.SetPosition({-0.9f, 0, 0});
    EXPECT_THAT(recorder.Next(), ElementsAre("stay first", "exit second"));
}

TEST_F(PhysicsTest, NothingIsSaidToOrAboutAPooledObjectAndItsNextUseEntersAnew) {
    SceneObject& shot = Trigger("shot", "Weapon", {});
    Solid("a", "Enemy", {});
    SceneObject& b = Solid("b", "Enemy", {});
    Recorder& recorder = shot.Add<Recorder>();
    recorder.onEnter = [&](Collider&) { shot.SetActive(false); };
    EXPECT_THAT(recorder.Next(), ElementsAre("enter a"));

    shot.SetActive(true);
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
    EXPECT_THAT(recorder.Next(), IsEmpty());
    boss.Child("shot/Laser").SetLocalScale({1, 1, 12});
    EXPECT_THAT(recorder.Next(), ElementsAre("enter hero", "stay hero"));
}

TEST(Volume, BoxesAreTestedAsTurned) {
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
    SceneObject& newcomer = Trigger("newcomer", "Enemy", {3, 0, 0.8f});

    const LayerMask enemies = LayerMask::Of({"Enemy"});
    EXPECT_THAT(Physics::OverlapSphere({}, 9, enemies),
                ElementsAre(inside.Find<Collider>(), newcomer.Find<Collider>()));
    const auto hit = Physics::SphereCast({}, 0.5f, Math::RIGHT, 9, LayerMask::All());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, newcomer.Find<Collider>());
    EXPECT_NEAR(hit->distance, 2.4, 1e-3);
    EXPECT_FALSE(Physics::SphereCast({}, 0.5f, Math::RIGHT, 2.3f, enemies));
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
        EXPECT_NEAR(camera.DrawPosition().x - before, 0.1, 1e-3);
    }
    hero.SetPosition({50, 0, 0});
    Physics::Interpolate(0.5f);
    EXPECT_EQ(camera.DrawPosition().x, 50);
}

TEST(GroundGrid, FindsExactlyTheTouchingPairsAcrossItsSeams) {
    RandomStream random(3);
    std::vector<GroundGrid::Circle> circles;
    GroundGrid grid;
    for (int id = 0; id < 900; ++id) {
        const float radius = id % 100 == 0 ? id / 10.0f : random.Range(0.0f, 2.0f);
        grid.Add(
            circles.emplace_back(GroundGrid::Circle{random.InsideUnitCircle() * (id % 2 ? 15.f : 150.f), radius, id}));
    }
    std::vector<GroundGrid::Pair> pairs;
    grid.FindPairs(grid, pairs);

    std::multiset<std::pair<int, int>> found, expected;
    for (const auto [a, b] : pairs) found.emplace(std::min(a, b), std::max(a, b));
    for (const auto& a : circles) {
        for (const auto& b : circles) {
            if (a.id < b.id && glm::distance(a.center, b.center) <= a.radius + b.radius) expected.emplace(a.id, b.id);
        }
    }
    EXPECT_TRUE(found == expected) << found.size() << " of " << expected.size();
}

} // namespace
