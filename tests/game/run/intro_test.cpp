/*
 * Plays the intro to its end and checks the alpha of its skip hint, the handover to a playing run
 * and the gain of one sound against the same sound in a run. A second fixture passes
 * "broken-intro" to the game and expects the run to start all the same, with a single error that
 * mentions "Timeline".
 */
#include "engine/ui/canvas_group.h"
#include "framework/core/audio/audio_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/intro/intro.h"
#include "tests/support/game_test.h"

namespace {

bool IsPlaying() {
    return GameManager::Instance().IsPlaying();
}

class IntroTest : public GameTest {};

TEST_F(IntroTest, OffersToSkipUntilItIsNearlyOverAndThenGivesWayToTheRun) {
    const CanvasGroup& hint = Intro::Instance().Object().Get<CanvasGroup>("Skip");
    EXPECT_EQ(hint.GetAlpha(), 0);
    EXPECT_TRUE(RunUntil([&] { return hint.GetAlpha() > 0.6f; }, 4));
    ASSERT_TRUE(RunUntil([] { return Intro::Instance().IsDone(); }, 30));
    EXPECT_EQ(hint.GetAlpha(), 0);
    EXPECT_TRUE(RunUntil(IsPlaying, 3));
}

TEST_F(IntroTest, ItsSoundsAreNoLouderThanInARun) {
    ASSERT_TRUE(RunUntil([this] { return host.audio.PlaysOf("stomp").count > 0; }, 10));
    // Kept by value, because the same record is read again after the second play.
    const float inTheIntro = host.audio.PlaysOf("stomp").settings.gain;
    AudioManager::Sfx().Play("game", "stomp");
    EXPECT_NEAR(inTheIntro, host.audio.PlaysOf("stomp").settings.gain, 0.05f);
}

class BrokenIntroTest : public GameTest {
protected:
    BrokenIntroTest() : GameTest({"broken-intro"}) {}
};

TEST_F(BrokenIntroTest, CountsAsFinished) {
    EXPECT_TRUE(RunUntil(IsPlaying, 3));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Timeline")));
}

} // namespace
