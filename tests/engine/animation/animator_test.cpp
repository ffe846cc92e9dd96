/*
 * Checks the animator through what it leaves behind: the current state, the part matrices of a
 * model and the values that clip events hand to a Notebook. The fixture builds a boss for each
 * test, with the Notebook on the object above the animator. Tests set parameters or Play a state,
 * let frames or seconds pass, and compare. Hand positions are given in the model file's space.
 */
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/render/models/model.h"
#include "engine/render/models/model_renderer.h"
#include "tests/support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

#define EXPECT_AT(actual, ...) EXPECT_LT(glm::distance(actual, Vec3(__VA_ARGS__)), 0.01f)

// Keeps the values of "Note" events in the order they come; `onNote` lets a test act from inside
// an event.
class Notebook final : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("Note", this, &Notebook::Note); }
    void Note(float value) {
        notes.push_back(value);
        if (onNote) onNote();
    }

    std::vector<float> notes;
    std::function<void()> onNote;
};

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() : EngineTest({.firstScene = ""}, {"animation"}) { Step(); }

    // In the model file's space, in which the hands hang at (1, 1, 0) and (-1, 1, 0).
    Vec3 Hand(bool mirror = false) const {
        // The part matrix takes a point in the file's space to one where x is negated; the factor
        // (-1, 1, 1) turns that back.
        const Mat4 arm = renderer.GetPartMatrix(mirror ? "arm.mirror" : "arm");
        return Vec3(arm * Vec4(mirror ? -1 : 1, 1, 0, 1)) * Vec3(-1, 1, 1);
    }
    std::string StateAfter(double seconds) {
        RunFor(seconds);
        return animator.CurrentState();
    }

    // The members below look things up in `boss`, so they must stay declared after it.
    SceneObject& boss = InstantiateXml(R"(<Object name="Boss">
        <ModelRenderer name="Model" model="puppet">
          <Animator controller="puppet"/><Object name="Cane" position="1 1 1"/>
        </ModelRenderer></Object>)");
    Notebook& notebook = boss.Add<Notebook>();
    Animator& animator = boss.Get<Animator>("Model");
    ModelRenderer& renderer = boss.Get<ModelRenderer>("Model");
};

TEST_F(AnimatorTest, FollowsBoolsTriggersAndTheEndsOfClips) {
    animator.SetBool("Run", true);
    EXPECT_EQ(StateAfter(0.1), "Run");
    animator.SetBool("Die", true);
    EXPECT_EQ(StateAfter(3), "Die");
    EXPECT_THAT(notebook.notes, ElementsAre(4));
    animator.SetBool("Die", false);
    EXPECT_EQ(StateAfter(0.4), "Revive");
    // Run is still true, so the animator goes back to it after Revive.
    EXPECT_EQ(StateAfter(0.2), "Run");
    animator.SetTrigger("Reset");
    animator.SetTrigger("Throw");
    EXPECT_EQ(StateAfter(3), "Throw");

    boss.SetActive(false);
    boss.SetActive(true);
    // Run was never cleared, and 0.1 seconds were enough to enter it above. Idle here shows that
    // switching the object off and on drops the parameter.
    EXPECT_EQ(StateAfter(0.1), "Idle");
}

TEST_F(AnimatorTest, RaisesEveryEventOfEveryLoopHoweverLongTheFrame) {
    animator.SetTrigger("Throw");
    animator.speed = 69;
    Step(2);
    // Two frames at this speed cover two whole loops and the first event of a third.
    EXPECT_THAT(notebook.notes, ElementsAre(1, 2, 3, 1, 2, 3, 1));

    notebook.notes.clear();
    // The next event, 2, leaves Throw from inside its own callback, and the 3 due after it must
    // not follow.
    notebook.onNote = [this] { animator.Play("Idle"); };
    Step(2);
    EXPECT_THAT(notebook.notes, ElementsAre(2));
}

TEST_F(AnimatorTest, KeysPartsTheirMirrorImagesAndObjects) {
    // At speed 0 the clip stays where Play puts it, here at half its length.
    animator.speed = 0;
    animator.Play("Throw", 0, 0.5f);
    Step();
    EXPECT_AT(Hand(), 1, 2, 1);
    EXPECT_AT(Hand(true), -1, 2, 1);
    animator.Play("Throw", 0, 0.125f);
    Step();
    EXPECT_AT(boss.Child("Model/Cane").LocalPosition(), 1, 1.5f, 1);
    animator.Play("Idle");
    Step();
    EXPECT_AT(boss.Child("Model/Cane").LocalPosition(), 1, 1, 1);
}

TEST_F(AnimatorTest, KeysTheNamedPartsOfAModelThatReplacesAnother) {
    animator.speed = 0;
    animator.Play("Throw", 0, 0.5f);
    Step();
    EXPECT_AT(Hand(), 1, 2, 1);
    // Keys must find their parts again by name: an index kept from the first model would turn the
    // wrong part.
    renderer.SetModel("twin"); // the arm comes second here
    Step();
    EXPECT_AT(Hand(), 1, 2, 1);
    EXPECT_AT(Hand(true), -1, 2, 1);
    EXPECT_AT(Vec3(renderer.GetPartMatrix("hat") * Vec4(0, 3.2f, 0, 1)), 0, 3.2f, 0); // not keyed
}

TEST_F(AnimatorTest, DrivesTheSwingAtItsSpeed) {
    animator.SetBool("Run", true);
    animator.SetFloat("RunSpeed", 0.5f);
    Step();
    animator.Play("Run", 0, 0.25f);
    EXPECT_FLOAT_EQ(animator.CurrentLength(), 0.5f);
    RunFor(0.5);
    // A cycle takes 0.5 seconds at rate 1. At RunSpeed 0.5, half a second makes half a cycle, so
    // the phase goes from 0.25 to 0.75.
    EXPECT_NEAR(renderer.GetSwing().phase, 0.75, 0.02);
    EXPECT_EQ(renderer.GetSwing().amount, 1);
}

// A clip without a length lasts a cycle of the swing of whatever model the renderer shows now, even when another
// animator drives the same renderer, and one cycle at rate 1 once the renderer is gone.
TEST_F(AnimatorTest, ClipsOfTheSwingLastAsLongAsTheModelNowShownSays) {
    SceneObject& pair = InstantiateXml(R"(<Object name="Pair"><Animator controller="puppet"/><Object name="Cane"/>
        <ModelRenderer name="Body" model="puppet"><Animator controller="puppet"/><Object name="Cane"/></ModelRenderer>
        </Object>)");
    const std::vector<Animator*> animators = {&animator, &pair.Get<Animator>(), &pair.Get<Animator>("Body")};
    for (Animator* each : animators) each->Play("Run");
    for (Animator* each : animators) EXPECT_FLOAT_EQ(each->CurrentLength(), 0.5f);
    renderer.SetModel("twin");
    pair.Get<ModelRenderer>("Body").SetModel("twin");
    for (Animator* each : animators) EXPECT_FLOAT_EQ(each->CurrentLength(), 0.25f);

    // Body's own animator goes with it, so from here only the one on Pair may be asked.
    pair.Child("Body").Destroy();
    Step();
    pair.Get<Animator>().Play("Run");
    EXPECT_FLOAT_EQ(pair.Get<Animator>().CurrentLength(), 1);
}

TEST_F(AnimatorTest, LayersOverridesAndHandsTakeThePlaceOfTheSwing) {
    animator.SetLayerWeight(1, 0.5f);
    Step();
    // The hand is 1 away from the shoulder at (1, 2, 0). Half of the layer's 90 degrees is 45,
    // which puts the hand at y = 2 - 0.707 and z = 0.707.
    EXPECT_AT(Hand(), 1, 1.293f, 0.707f);

    animator.SetBool("Run", true);
    animator.SetLayerWeight(1, 1);
    RunFor(0.3);
    EXPECT_AT(Hand(), 1, 2, 1);
    animator.OverrideRotation("arm", Vec3(0, 0, 90));
    EXPECT_AT(Hand(), 2, 2, 0);

    SceneObject& grip = SceneObject::Create("Grip");
    grip.SetPosition({4, 2, 4});
    animator.SetHandTarget(Animator::Side::RIGHT, &grip, 1);
    // In the file's space the grip is at (-4, 2, 4) and this shoulder at (-1, 2, 0). The way
    // between them is (-3, 0, 4), 5 long, so a hand 1 away lies at (-1.6, 2, 0.8).
    EXPECT_AT(Hand(true), -1.6f, 2, 0.8f);
}

// An anchor's part is placed from the poses of that part and those above it alone: it must stand as in the whole pose,
// to the bit, with keys, fades, layers, an override and a reaching hand.
TEST_F(AnimatorTest, APartPlacedAloneStandsAsInTheWholePose) {
    SceneObject& hero = InstantiateXml(R"(<ModelRenderer name="Hero" model="hero_unarmed">
        <Animator controller="hero"/><Object name="Shotgun"><Object name="ShotgunParent"/></Object></ModelRenderer>)");
    Animator& figure = hero.Get<Animator>();
    const ModelRenderer& shown = hero.Get<ModelRenderer>();
    SceneObject& grip = SceneObject::Create("Grip");
    grip.SetPosition({1, 2, -3});
    figure.SetBool("Run", true);
    figure.SetTrigger("Rifle");
    figure.SetHandTarget(Animator::Side::RIGHT, &grip, 0.6f);
    figure.OverrideRotation("head", Vec3(0, 20, 0));
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        const Model& model = *shown.GetModel();
        std::vector<PartPose> poses(model.parts.size());
        // The whole pose is worked out here, then compared without tolerance to each part asked
        // for by itself.
        figure.Pose(model, poses, -1);
        std::vector<Mat4> all(model.parts.size());
        PlaceParts(model, Mat4(1), shown.GetSwing(), poses, all);
        for (int index = 0; index < std::ssize(all); ++index)
            EXPECT_EQ(shown.GetPartMatrix(model.parts[index].name), all[index]) << model.parts[index].name;
    }
}

TEST_F(AnimatorTest, UnknownNamesAreErrors) {
    animator.SetTrigger("Spare");
    animator.SetTrigger("Thorw");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Thorw")));

    // Among these are a next state that does not exist, a name given twice, key times that run
    // backwards, a rotation of two numbers and a misspelt attribute.
    for (const std::string state :
         {R"(<state name="A" next="B"/>)", R"(<state name="A"/><state name="A"/>)",
          R"(<state name="A"><key part="arm" rot=".5: 1, .2: 0"/></state>)",
          R"(<state name="A"><key part="arm" rot="1 2"/></state>)", R"(<state name="A" lenght="2"/>)", ""}) {
        const DataNode root = DataNode::ParseXml("<animator>" + state + "</animator>", "test");
        EXPECT_THROW(Animation::Controller::Read(root), DataError) << state;
    }
}

} // namespace
