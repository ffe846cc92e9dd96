/*
 * Checks the life cycle of scene objects and components, and how they are built from XML and
 * templates. Probe writes its life-cycle hooks to the shared list calls and counts its updates and
 * physics steps. A test changes the scene, runs frames with Step or RunFor, and compares what
 * TakeCalls returns. TakeCalls also empties the list, so each comparison covers just the hooks
 * since the last one.
 */
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "tests/support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

AppStatic<std::vector<std::string>> calls;

class Probe final : public Component {
public:
    // The names given here are the ones that XML attributes and CallAction use, so the test data
    // depends on their spelling.
    void Describe(Fields& fields) override {
        fields("value", value);
        fields("target", target);
        fields.Action("Add", this, &Probe::Add);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    // Steps and updates are counted and not noted, so the expected hook lists do not depend on how
    // many frames ran.
    void PhysicsStep() override { ++steps; }
    void Update() override {
        ++updates;
        if (onUpdate) onUpdate();
    }

    int value = 0;
    int steps = 0;
    int updates = 0;
    Ref<Probe> target;
    std::function<void()> onUpdate;

private:
    void Add(int amount) { value += amount; }
    void Note(const char* hook) { calls->push_back(Object().Name() + " " + hook); }
};

REGISTER_COMPONENT(Probe);

class SceneTest : public EngineTest {
protected:
    SceneTest() : EngineTest({.firstScene = ""}, {"engine"}) {}

    static Probe& MakeProbe(const char* name) { return SceneObject::Create(name).Add<Probe>(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }
};

TEST_F(SceneTest, AllOfASceneIsCreatedBeforeAnyStartsAndALoadWaitsToBeActivated) {
    Scene& scene = Scene::Current();
    scene.Load("First");
    EXPECT_THAT(TakeCalls(), ElementsAre("Keeper create", "Keeper enable", "Leaver create", "Leaver enable",
                                         "Keeper start", "Leaver start"));

    scene.LoadInBackground("Second");
    Step(5);
    // Five frames do not complete the switch: the load stays at its ready mark, and the old
    // scene's objects live on until activation is allowed.
    EXPECT_EQ(scene.LoadProgress(), Scene::LOAD_READY_PROGRESS);
    EXPECT_TRUE(scene.Find("Keeper")->Get<Probe>().target);

    scene.AllowActivation();
    Step();
    // Keeper is missing from this list because it outlives the switch without being disabled or
    // created again.
    EXPECT_THAT(TakeCalls(), ElementsAre("Leaver disable", "Leaver destroy", "Newcomer create", "Newcomer enable",
                                         "Newcomer start"));
    EXPECT_FALSE(scene.Find("Keeper")->Get<Probe>().target);
}

TEST_F(SceneTest, AnInactiveParentDefersCreationAndAnObjectStartsOnlyOnce) {
    SceneObject& parent = InstantiateXml(R"(<Object name="Pool" active="false"><Probe name="P"/></Object>)");
    Step();
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());

    SceneObject& object = parent.Child("P");
    for (int use = 0; use < 2; ++use) {
        object.SetParent(nullptr);
        Step();
        object.SetParent(&parent);
    }
    // Leaving the inactive parent the first time brings create, enable and start; the second time
    // only enable. The last disable shows up without a further Step, so SetParent runs that hook
    // itself.
    EXPECT_THAT(TakeCalls(), ElementsAre("P create", "P enable", "P start", "P disable", "P enable", "P disable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndLeavesRefsStale) {
    const Ref<Probe> probe = MakeProbe("P");
    probe->Object().Destroy();
    // A second Destroy in the same frame has to be harmless, and the reference stays valid until
    // the frame ends.
    probe->Object().Destroy();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_THROW(*probe, std::logic_error);
}

TEST_F(SceneTest, AHookMayThrowOrDisableOthersWithoutUpsettingTheFrame) {
    Probe& first = MakeProbe("First");
    Probe& second = MakeProbe("Second");
    Probe& third = MakeProbe("Third");
    first.onUpdate = [&] {
        // This must come before the lookup that throws. Second is then disabled before its turn in
        // the same frame, and Third still gets its update.
        second.SetEnabled(false);
        first.Object().Child("Missing");
    };
    Step();
    EXPECT_EQ(second.updates, 0);
    EXPECT_EQ(third.updates, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("First has no child \"Missing\""));
}

TEST_F(SceneTest, StepsFollowGameTimeAndFramesGoOnAtScaleZero) {
    const Probe& probe = MakeProbe("P");
    // The expected steps add up over the cases: 50 per game second, then 20 * 50 = 1000 more, then
    // none. Updates follow real frames, 3 * 60 = 180.
    for (const auto& [scale, steps] : {std::pair(1.0f, 50), {20.0f, 1050}, {0.0f, 1050}}) {
        Time::SetScale(scale);
        RunFor(1);
        EXPECT_EQ(probe.steps, steps);
    }
    EXPECT_EQ(probe.updates, 180);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    SceneObject& parent = InstantiateXml(R"(<Object position="10 0 0" rotation="0 90 0" scale="2"/>)");
    SceneObject& child = InstantiateXml(R"(<Object position="0 0 1"><Object name="Tip" position="0 0 1"/></Object>)");
    child.SetParent(&parent, Keep::WORLD_POSE);
    EXPECT_LT(glm::distance(child.Child("Tip").Position(), Vec3(0, 0, 2)), 1e-4f);

    // Detaching with the world pose gives the child its local (0, 0, 1) back. Under the parent,
    // whose quarter turn points z along x and whose scale is 2, the child lands at 10 + 2 = 12 and
    // Tip at 14.
    child.SetParent(nullptr, Keep::WORLD_POSE);
    child.SetParent(&parent, Keep::LOCAL_POSE);
    EXPECT_LT(glm::distance(child.Child("Tip").Position(), Vec3(14, 0, 0)), 1e-4f);
    // The child is below the parent by now, so this would close a cycle.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ATemplateChangesWhatItInherits) {
    SceneObject& object = Template::Get("big-probe").Instantiate();
    EXPECT_EQ(object.Name(), "big-probe(Clone)");
    EXPECT_TRUE(object.HasTag("Enemy"));
    ASSERT_EQ(object.ChildCount(), 2);
    EXPECT_EQ(object.FindAll<Probe>().size(), 1U);
    EXPECT_EQ(object.Get<Probe>().value, 2);
    EXPECT_EQ(object.Get<Probe>("Left").value, 7);
    // The reference has to point into the new instance, at its own child.
    EXPECT_EQ(object.Get<Probe>().target, &object.Child(0).Get<Probe>());
    EXPECT_EQ(object.Child(0).Position(), Vec3(2, 0, 0));

    const std::any five[] = {5};
    EXPECT_TRUE(object.CallAction("Add", five));
    EXPECT_EQ(object.Get<Probe>().value, 7);
    // The live value is 7 by now, but the clone starts from 2, so changes made after instantiation
    // are not carried over.
    EXPECT_EQ(object.Clone(nullptr).Get<Probe>().value, 2);
}

TEST_F(SceneTest, BadDataIsRefusedWithItsPlaceAndLeavesNothingBehind) {
    // The number after "text:" is the line within the XML, which is why some cases contain line
    // breaks.
    const std::pair<const char*, const char*> CASES[] = {
        {"<Object>\n<Probe valeu='1'/></Object>", "text:2: unknown field \"valeu\""},
        {"<Object style='primry'/>", "text:1: no style \"primry\""},
        {"<Object>\n\n<Prob/></Object>", "text:3: no component or template \"Prob\""},
        {"<Probe target='Nobody'/>", "no object \"Nobody\""},
        {"<probe Nose.value='1'/>", "has no child \"Nose\""},
        {"<Object>\n<Object></Object>", "text:2:"},
    };
    for (const auto& [xml, message] : CASES) {
        EXPECT_THAT([text = xml] { InstantiateXml(text); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
    // Some cases fail after an outer object has been opened, so this also shows that half-built
    // objects are removed.
    EXPECT_THAT(Scene::Current().Roots(), testing::IsEmpty());
}

} // namespace
