/*
 * Creates particle systems from effects by name, runs the engine for a set time and inspects the
 * living particles. The tests cover how many are born and when they die, setting up a reused
 * system, and flying to a force field on a canvas. They also check that effects keep off the
 * random stream that the game's rules draw from, and that faulty effect data is reported.
 */
#include "engine/effects/particles/particle_system.h"

#include "engine/app/time.h"
#include "engine/assets/data_node.h"
#include "engine/core/random.h"
#include "engine/effects/particles/force_field.h"
#include "tests/support/engine_test.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystemTest() : EngineTest({.firstScene = ""}, {"effects"}) {}

    // The attributes go into the XML as they are, so they must be well formed and quoted. The
    // reference points into the current scene and lasts no longer than the object there.
    static ParticleSystem& Make(const std::string& effect, const std::string& attributes = "") {
        return InstantiateXml("<ParticleSystem name='P' effect='" + effect + "' " + attributes + "/>")
            .Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, BearsWhatItsEmittersAskFor) {
    const struct {
        const char* effect;
        double seconds;
        int count;
        bool playing;
    } cases[] = {{"test-burst", 0.1, 4, true},    {"test-burst", 0.4, 5, true}, {"test-burst", 0.6, 1, true},
                 {"test-burst", 0.8, 0, false},   {"test-big", 0.4, 18, true},  {"test-timed", 2, 10, true},
                 {"test-stream", 1.95, 20, true}, {"test-pulse", 1, 8, true}};
    // Each case creates a system of its own, and those of earlier cases stay in the scene. The
    // test-burst rows follow one life: four particles, a fifth, the fifth alone, then none, at
    // which point the system no longer counts as playing.
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.effect << " after " << each.seconds);
        const ParticleSystem& system = Make(each.effect);
        RunFor(each.seconds);
        EXPECT_EQ(system.ParticleCount(), each.count);
        EXPECT_EQ(system.IsPlaying(), each.playing);
    }
}

TEST_F(ParticleSystemTest, APooledEffectCanBeSetUpAfterItIsEnabled) {
    ParticleSystem& system = Make("test-burst");
    Step(3);
    system.Object().SetActive(false);
    system.Object().SetActive(true);
    system.Object().SetPosition({50, 0, 0});
    system.Object().SetLocalScale(3);
    system.SetStartColor(Color::BLACK);
    system.SetStartLifetime(2);
    // Enabling came before the new place and look, so Play must start afresh: particles left from
    // the enabling would be at the old place or make the count exceed four.
    system.Play();
    Step();

    ASSERT_EQ(system.ParticleCount(), 4);
    for (const Particle& particle : system.Particles()) {
        // The distance of 3 from the new centre comes from the object's scale of 3, which must
        // reach the shape that particles start on.
        EXPECT_NEAR(glm::distance(particle.position, Vec3(50, 0, 0)), 3, 1e-3);
        EXPECT_EQ(particle.tint, Color::BLACK);
        EXPECT_EQ(particle.lifetime, 2);
    }
}

TEST_F(ParticleSystemTest, TheRateCanBeChangedAndIsCapped) {
    ParticleSystem& system = Make("test-stream", "maxParticles='100'");
    system.SetEmissionRate(0);
    RunFor(1);
    EXPECT_EQ(system.ParticleCount(), 0);
    system.SetEmissionRate(70);
    RunFor(1);
    EXPECT_NEAR(system.ParticleCount(), 70, 1);
    RunFor(1);
    // Two seconds at 70 would make 140, so the cap of 100 from the attribute decides.
    EXPECT_EQ(system.ParticleCount(), 100);
}

TEST_F(ParticleSystemTest, AStartRotationOnTheGroundIsAWorldYaw) {
    ParticleSystem& system = Make("shockwave", "rotation='0 30 0'");
    system.SetStartRotation(90);
    Step();
    std::vector<float> yaws;
    system.ForEachQuad({}, [&](const SpriteLook&, const SpriteQuad& quad) { yaws.push_back(Math::Yaw(quad.halfUp)); });
    // The object's own yaw of 30 must not be added, which would give 120. The matcher also demands
    // exactly one quad.
    EXPECT_THAT(yaws, testing::ElementsAre(testing::FloatNear(90, 0.01f)));
}

TEST_F(ParticleSystemTest, CanvasParticlesFlyToAForceFieldWhileTheGameIsPaused) {
    SceneObject& canvas = InstantiateXml(R"(<Object name="Ui"><RectTransform/><Canvas/>
        <ParticleSystem name="Gems" effect="test-gem" playOnEnable="false" forceFields="../Counter"/>
        <ForceField name="Counter"/></Object>)");
    const ParticleSystem& inWorld = Make("test-burst");
    // The world's burst has to be born before time stops. Its four particles then stay to the end,
    // although over six seconds go by.
    Step();
    Time::SetScale(0);
    auto& gems = canvas.Get<ParticleSystem>("Gems");
    canvas.Child("Counter").SetPosition({5, 15, 0});
    gems.Emit(3);

    // While inactive the system must neither age nor lose its particles, so three are expected
    // after six seconds.
    gems.Object().SetActive(false);
    RunFor(6);
    gems.Object().SetActive(true);
    ASSERT_EQ(gems.ParticleCount(), 3);
    ASSERT_TRUE(RunUntil([&] { return glm::distance(gems.Particles()[0].position, Vec3(5, 15, 0)) < 1; }, 2));
    // Ends one particle by hand; the next step must remove it even though the game is paused.
    gems.Particles()[0].remainingLifetime = 0;
    Step();
    EXPECT_EQ(gems.ParticleCount(), 2);
    EXPECT_EQ(inWorld.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, LeavesTheRandomStreamOfTheRulesAlone) {
    // A copy of the stream before the effect runs. Equal next numbers show that the explosion drew
    // nothing from the original.
    RandomStream untouched = EngineRandom();
    Make("explosion");
    RunFor(0.5);
    EXPECT_EQ(EngineRandom().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, BadDataIsReportedWithItsPlace) {
    EXPECT_THAT([] { Effect::Get("test-circular"); }, ThrowsMessage<DataError>(HasSubstr("built on itself")));
    EXPECT_THAT([] { Effect::Get("test-misspelt"); }, ThrowsMessage<DataError>(HasSubstr("samples.xml:14: no shape")));
    EXPECT_THAT([] { Make("nothing"); }, ThrowsMessage<DataError>(HasSubstr("no effect \"nothing\"")));
}
