/*
 * Checks how collected gems and keys are shown: the pool of particle effects, the counter that
 * waits for them and the key text. The first fixture boots the audio managers and counts
 * GemParticleAbsorbed events; Make then builds the effects from XML and must come before AddGems.
 * GemGroupTest adds a gem counter at 40 and leaves the effects out, so that a test decides whether
 * gems can fly. A burst that is over gives its pair back to the pool.
 */
#include "engine/core/data_error.h"
#include "engine/effects/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/common_ui/inventory/gem_group.h"
#include "framework/common_ui/inventory/inventory_effects_manager.h"
#include "framework/common_ui/inventory/key_group.h"
#include "framework/core/events/event_manager.h"
#include "tests/support/framework_test.h"

#include <fmt/format.h>

using namespace testing;

namespace {

// The counter sits high on the screen; the gems rise from below it.
constexpr const char* EFFECTS = R"(<Object name="Ui"><RectTransform/><Canvas/>
  <Object name="InventoryEffects"><InventoryEffectsManager/>
    <Object name="GemParticleSystems">
      <ParticleSystem name="Gems" effect="test-rising-gem" playOnEnable="false" realTime="true" maxParticles="{}"/>
    </Object>
    <Object name="GemForceFields" position="0 15 0"><ForceField name="Field" pull="0"/></Object>
    <ParticleSystem name="KeyParticles" effect="test-rising-gem" playOnEnable="false" maxParticles="10"/>
    <ForceField name="KeyForceField" position="0 15 0" pull="0"/>
  </Object></Object>)";

class InventoryEffectsTest : public FrameworkTest {
protected:
    InventoryEffectsTest() : FrameworkTest({"leaderboards"}) {
        Boot(R"(<AudioManager/><SfxManager/><VibrationManager/><Object name="SFXSource"/>)");
        EventManager::AddListener<Events::UI::GemParticleAbsorbed>(this, [this] { ++absorbed; });
    }
    // The listener captures this fixture, so it has to be gone before the fixture is.
    ~InventoryEffectsTest() override { EventManager::RemoveListeners(this); }

    InventoryEffectsManager& Make(int maxParticles = 300) {
        // The XML is the format string, so a literal brace in it would have to be doubled.
        root = &InstantiateXml(fmt::format(fmt::runtime(EFFECTS), maxParticles));
        Step();
        return InventoryEffectsManager::Instance();
    }

    // Adds up the gems over all systems below the group, because the manager prepares more of them
    // than the one in the XML.
    int LiveGems() const {
        int live = 0;
        for (const auto* system :
             root->Child("InventoryEffects/GemParticleSystems").FindAllInChildren<ParticleSystem>())
            live += system->ParticleCount();
        return live;
    }

    SceneObject* root = nullptr;
    int absorbed = 0;
};

TEST_F(InventoryEffectsTest, BurstsBeyondThePoolMakeAPairThatStaysAndEveryGemIsAnnouncedOnce) {
    InventoryEffectsManager& effects = Make();
    ASSERT_EQ(effects.GetAvailableGemEffectCount(), 3);
    for (int burst = 0; burst < 4; ++burst) {
        // The bursts come 0.2 seconds apart, while the earlier ones are still in flight, so the
        // fourth finds none of the three pairs free.
        effects.AddGems({0, -15, 0}, 3);
        RunFor(0.2);
    }
    EXPECT_EQ(effects.GetGemEffectCount(), 4);
    EXPECT_EQ(effects.GetAvailableGemEffectCount(), 0);
    RunFor(3);
    EXPECT_EQ(absorbed, 12);
    EXPECT_EQ(effects.GetAvailableGemEffectCount(), 4);

    // An empty burst still holds its pair for the flight's least time.
    effects.AddGems({0, -15, 0}, 0);
    // The pair comes back between 2.4 and 2.6 seconds after the burst.
    RunFor(2.4);
    EXPECT_EQ(effects.GetAvailableGemEffectCount(), 3);
    RunFor(0.2);
    EXPECT_EQ(effects.GetAvailableGemEffectCount(), 4);
    EXPECT_EQ(effects.GetGemEffectCount(), 4);
}

TEST_F(InventoryEffectsTest, ARestartEmptiesThePreparedSystemsAtOnce) {
    InventoryEffectsManager& effects = Make();
    effects.AddGems({0, -15, 0}, 4);
    Step(3);
    EventManager::Call<Events::Core::End>();
    // No step runs between the event and this count, so handling the event must itself clear the
    // systems; gems removed this way are not announced as absorbed.
    EXPECT_EQ(LiveGems(), 0);
    RunFor(3);
    EXPECT_EQ(absorbed, 0);
    EXPECT_EQ(effects.GetAvailableGemEffectCount(), 3);
}

TEST_F(InventoryEffectsTest, ATemplateThatAllowsMoreGemsThanAreAbsorbedIsRefused) {
    Make(301);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("allows 301 particles, more than the 300")));
}

TEST_F(InventoryEffectsTest, TheKeyCounterShowsTheScenesCountAtEveryStartHoweverOftenItIsPrepared) {
    SceneObject& keys =
        InstantiateXml(R"(<Object name="Ui"><RectTransform/><Canvas/><Object name="Keys"><KeyGroup keyCount="12"/>
            <Text name="Text"/></Object></Object>)");
    auto& group = keys.Get<KeyGroup>("Keys");
    group.Init();
    // A repeated Init must leave the same result as a single one: the text still says 12 after the
    // start event.
    group.Init();
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(keys.Get<Text>("Keys/Text").GetText(), "12/3");
}

class GemGroupTest : public InventoryEffectsTest {
protected:
    GemGroupTest() {
        InstantiateXml(R"(<Object name="Ui"><RectTransform/><Canvas/><Object name="Gems"><GemGroup/>
            <Image name="Icon" icon="gem"/><Text name="Text"/></Object></Object>)");
        Step();
        // The count is set after Init, so that each test starts from a known 40.
        GemGroup::Instance().Init();
        GemGroup::Instance().SetCount(40);
    }

    static GemGroup& Gems() { return GemGroup::Instance(); }
};

TEST_F(GemGroupTest, ARiseWaitsForItsGemsThenCountsToTheBalanceAndNoFurther) {
    Make();
    Gems().UpdateCount(115);
    RunFor(1);
    EXPECT_EQ(Gems().GetShownCount(), 40);
    InventoryEffectsManager::Instance().AddGems({0, -15, 0}, 10);
    int most = 0;
    RunUntil(
        [&] {
            // Keeps the highest count seen, since an overshoot could be corrected before the end.
            most = std::max(most, Gems().GetShownCount());
            return absorbed == 10 && Gems().GetShownCount() == 115;
        },
        4);
    EXPECT_EQ(most, 115);
    EXPECT_EQ(Gems().GetShownCount(), 115);
    // Ten gems in quick succession: each a step higher than the one before.
    EXPECT_NEAR(Gems().GetCurrentGemPitch(), 1 + 9 * GemGroup::GEM_PITCH_STEP, 1e-4);
}

TEST_F(GemGroupTest, ARiseThatNoGemFliesToIsCountedAfterTheWait) {
    // Make was not called, so no gem can be absorbed and only the time limit starts the count.
    Gems().UpdateCount(60);
    RunFor(GemGroup::MAX_PARTICLE_WAIT - 0.1);
    EXPECT_EQ(Gems().GetShownCount(), 40);
    RunFor(2);
    EXPECT_EQ(Gems().GetShownCount(), 60);
    Gems().UpdateCount(20); // a spend shows at once
    EXPECT_EQ(Gems().GetShownCount(), 20);
}

} // namespace
