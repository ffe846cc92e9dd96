/*
 * Tests the short-lived visuals of a run: damage numbers, hit sparks, timed markers, a boss's
 * charge line and shadows. A test asks a generator or the VfxManager for an effect, lets some
 * frames pass, and then counts or measures what is in the scene. Host time and game time are kept
 * apart, since some effects must stand still or hide while the run is halted.
 */
#include "engine/app/time.h"
#include "engine/effects/labels/world_text.h"
#include "game/run/effects/damage_text_generator.h"
#include "game/run/effects/damage_text_pool.h"
#include "game/run/effects/movement_line.h"
#include "game/run/effects/reusable_vfx.h"
#include "game/run/effects/vfx_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "tests/support/run_test.h"

#include <set>

namespace {

class EffectsTest : public RunTest {
protected:
    static SceneObject& Effects() { return VfxManager::Instance().Object().Child("VFX"); }

    // The pool also holds texts that are not in use, so the inactive ones are dropped before
    // counting.
    static std::vector<WorldText*> ShownNumbers() {
        auto texts = DamageTextPool::Instance().Object().FindAllInChildren<WorldText>();
        std::erase_if(texts, [](const WorldText* text) { return !text->IsActiveAndEnabled(); });
        return texts;
    }
};

TEST_F(EffectsTest, ABurstOfHitsShowsAFewNumbersAndSparksAndDropsTheRest) {
    for (int hit = 1; hit <= 60; ++hit) {
        DamageTextGenerator::Instance().GenerateNewDamageText({}, 1, float(hit));
        VfxManager::Instance().AddDefaultEnemyHit({});
    }
    Step(3);
    // Sixty hits leave six numbers and three sparks. Both counts are zero 0.7 s later, so the
    // surplus is dropped and not queued.
    ASSERT_EQ(ShownNumbers().size(), 6U);
    EXPECT_EQ(ShownNumbers().front()->GetText(), "11");
    EXPECT_EQ(Effects().ChildCount(), 3);

    RunFor(0.7);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_EQ(Effects().ChildCount(), 0);
}

TEST_F(EffectsTest, NumbersHideWhileAScreenHoldsTheRunAndComeBackAfter) {
    DamageTextGenerator::Instance().GenerateNewDamageText({}, 1, 5);
    Step(2);
    ASSERT_EQ(ShownNumbers().size(), 1U);
    TimescaleManager::Instance().Pause();
    Step();
    EXPECT_TRUE(ShownNumbers().empty());
    TimescaleManager::Instance().Resume();
    Step();
    EXPECT_EQ(ShownNumbers().size(), 1U);
}

TEST_F(EffectsTest, ANumberChangesColourAboveEachStrength) {
    std::vector<std::string> colours;
    for (const float strength : {1.0f, 2.5f, 3.0f, 10.0f, 11.0f}) {
        // Strength is a multiple of the player's attack, so the limits between colours hold for
        // any attack value.
        DamageTextGenerator::Instance().GenerateNewDamageText(
            {}, 1, strength * float(GameManager::Instance().GetPlayerAttack()));
        Step();
        colours.push_back(ShownNumbers().back()->color.ToHex());
    }
    EXPECT_EQ(colours[0], colours[1]);
    // Five strengths give four colours. As 1 and 2.5 share one, 3, 10 and 11 must each have their
    // own.
    EXPECT_EQ(std::set(colours.begin(), colours.end()).size(), 4U);
}

TEST_F(EffectsTest, AnEffectLastsItsLifespanInGameTimeOrUntilTheRunEnds) {
    SceneObject& marker = VfxManager::Instance().AddSealBossAimingArea({}, 5);
    marker.Get<ReusableVfx>().SetLifeSpanInRunTime(0.3f);
    const ObjectUse first(marker);
    // A whole second at scale 0 must use up none of the 0.3 s. Afterwards 0.2 s leaves the marker
    // alive, and 0.5 s in total ends it.
    Time::SetScale(0);
    RunFor(1);
    Time::SetScale(1);
    RunFor(0.2);
    EXPECT_TRUE(first);
    RunFor(0.3);
    EXPECT_FALSE(first);

    const ObjectUse second(VfxManager::Instance().AddSealBossAimingArea({}, 5));
    // Longer than the 0.3 s set on the first marker, so a short lifespan must not carry over to
    // the next use.
    RunFor(0.6);
    ASSERT_TRUE(second);
    // Far longer than the test, so only the new run can end this one.
    second.Get()->Get<ReusableVfx>().SetLifeSpanInRunTime(100);
    StartRun();
    EXPECT_FALSE(second);
}

TEST_F(EffectsTest, AChargeLineFollowsItsBossAndPointsAtTheHero) {
    SceneObject& boss = SceneObject::Create("Boss");
    VfxManager::Instance().AddMovementLine(boss, 1, 0);
    // Moved after the line was made, so a line that kept its starting place would fail.
    boss.SetPosition({6, 0, 0});
    RunFor(0.6);
    const Vec3 head = Effects().GetInChildren<MovementLine>().Object().Child("Rectangle").Position();
    // The head lies 10.44 from the boss in the direction of the hero, at x = -4.44.
    EXPECT_NEAR(glm::distance(head, Vec3(6 - 10.44f, 0, 0)), 0, 0.01);
}

TEST_F(EffectsTest, AShadowStaysOnTheGroundAndShrinksWithHeight) {
    SceneObject& rock = InstantiateXml(
        R"(<Object name="Rock" position="3 10 0"><Shadow name="Shadow"><Object name="Blob"/></Shadow></Object>)");
    Step(2);
    const SceneObject& blob = rock.Child("Shadow/Blob");
    // The rock hangs at height 10, but its shadow keeps only its x and z and stays just above the
    // ground, at half size.
    EXPECT_NEAR(glm::distance(blob.Position(), Vec3(3, 0.02f, 0)), 0, 0.001);
    EXPECT_FLOAT_EQ(blob.LocalScale().x, 0.5f);
}

} // namespace
