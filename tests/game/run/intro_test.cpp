#include "engine/ui/canvas_group.h"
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

class BrokenIntroTest : public GameTest {
protected:
    BrokenIntroTest() : GameTest({"broken-intro"}) {}
};

TEST_F(BrokenIntroTest, CountsAsFinished) {
    EXPECT_TRUE(RunUntil(IsPlaying, 3));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Timeline")));
}

} // namespace
