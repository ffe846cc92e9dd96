/*
 * Plays a short film while the game's time stands still, checking its objects midway, after the
 * end and once the player is switched off.
 */
#include "engine/effects/cutscenes/scene_player.h"

#include "engine/app/time.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/cutscenes/timeline.h"
#include "tests/support/engine_test.h"

class ScenePlayerTest : public EngineTest {
protected:
    ScenePlayerTest() : EngineTest({.firstScene = ""}, {"effects"}) {}
};

TEST_F(ScenePlayerTest, PlaysOnceInRealTimeAndTakesTheSceneDown) {
    Time::SetScale(0);
    auto& player = InstantiateXml(R"(<ScenePlayer name="Player" scene="test-film"/>)").Get<ScenePlayer>();
    // Creating the player does not prepare it; that takes the first step.
    EXPECT_FALSE(player.IsPrepared() || player.IsPlaying());
    Step();
    ASSERT_TRUE(player.IsPrepared() && player.IsPlaying());
    EXPECT_EQ(player.GetLength(), 2);

    const SceneObject& film = Scene::Current().FindComponent<Timeline>()->Object();
    RunFor(0.75);
    EXPECT_NEAR(film.Child("Rocket").Position().y, 2.5, 0.2);
    EXPECT_EQ(film.Child("Rocket").LocalScale(), Vec3(3));
    EXPECT_FALSE(film.Child("Dust").IsActiveSelf());

    // 2.75 seconds have now passed, but the time stops at the length of 2. The film stays in the
    // scene, so the reference to it still holds until the player is deactivated.
    RunFor(2);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.GetTime(), 2);
    EXPECT_TRUE(film.Child("Dust").IsActiveSelf());
    EXPECT_EQ(film.FindAllInChildren<AudioSource>().size(), 1U);

    player.Object().SetActive(false);
    Step();
    EXPECT_EQ(Scene::Current().FindComponent<Timeline>(), nullptr);
}
