/*
 * Follows scene transitions and checks that their work happens in the right order and out of
 * sight. Listen() subscribes to the core events, and Note() adds each one to a list, marked if the
 * overlay was not fully opaque at that moment. One comparison of that list therefore proves both
 * order and coverage. Listeners must be in place before the transition starts, or its events would
 * be missed.
 */
#include "engine/app/time.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "tests/support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TransitionTest : public GameTest {
protected:
    static float OverlayAlpha() {
        return Scene::Current().Find("SceneTransitionOverlay")->Get<CanvasGroup>().GetAlpha();
    }

    // The alpha is compared with exactly 1, so even a slightly faded overlay counts as visible.
    void Note(const std::string& what) { happened.push_back(OverlayAlpha() == 1 ? what : what + " in plain sight"); }

    void Listen() {
        EventManager::AddListener<Events::Core::End>(this, [this] { Note("End"); });
        EventManager::AddListener<Events::Core::PreInit>(this, [this] { Note("PreInit"); });
        EventManager::AddListener<Events::Core::Init>(this, [this] { Note("Init"); });
    }

    std::vector<std::string> happened;
};

TEST_F(TransitionTest, LoadsInViewThenEntersTheGameSceneBehindTheOverlay) {
    Launch();
    Listen();
    Step();
    // Queued loading steps run in the startup scene with the overlay open, so this one is expected
    // to carry the mark, unlike the two events after it.
    ResourceManager::AddToLoadingQueue([this] { Note("step in " + Scene::Current().Name()); }, "Probe");
    AwaitGameScene();
    EXPECT_THAT(happened, ElementsAre("step in StartupScene in plain sight", "PreInit", "Init"));
    EXPECT_EQ(SceneTransitionManager::Instance().GetSceneLoadProgress(), 1);
    EXPECT_EQ(OverlayAlpha(), 0);
    EXPECT_EQ(Time::FrameCap(), 60);
}

TEST_F(TransitionTest, RestartsInPlaceEvenWhilePausedAndWhenItsActionFails) {
    const Ref<SceneObject> resident = SceneObject::Create("Resident");
    Listen();
    // With the time scale at 0, a transition that waited on scaled time would never end.
    Time::SetScale(0);
    SceneTransitionManager::Instance().RestartGameScene([this] { Note("replaced"); });
    Step(5);
    // A second request during the running transition replaces the action of the first, so
    // "replaced" is never noted. The exception is logged and the events still follow.
    SceneTransitionManager::Instance().RestartGameScene([this] {
        Note("action");
        throw std::runtime_error("boom");
    });
    AwaitGameScene();
    EXPECT_THAT(happened, ElementsAre("action", "End", "PreInit", "Init"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
    // An object made before the restart is still alive, so the scene was not torn down.
    EXPECT_TRUE(resident);
}

TEST_F(TransitionTest, TheScreenStaysCoveredForTheExtraDelayAndFrames) {
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    transitions.SetExtraSceneLoadDelay(0.5f);
    transitions.SetExtraSceneLoadFrames(30);
    Listen();
    transitions.RestartGameScene();
    // All three events have been raised and the overlay has just begun to fade. By then the 0.5
    // second delay and 30 frames at 60 per second, another 0.5, add up to about 1 second; the fade
    // takes the remaining 0.25.
    ASSERT_TRUE(RunUntil([&] { return happened.size() == 3 && OverlayAlpha() < 1; }, 3));
    EXPECT_NEAR(transitions.GetTimeSinceSceneStart(), 1, 2 * FRAME_TIME);
    AwaitGameScene();
    EXPECT_NEAR(transitions.GetTimeSinceSceneStart(), 1.25, 3 * FRAME_TIME);
}

TEST_F(TransitionTest, MemoryIsTrimmedAtEverySecondRestartOrAfterAMinute) {
    std::vector<int> trims;
    // The second and fourth restarts trim because of the count. The fifth would be skipped by the
    // count, but its 61 second stay is over a minute.
    for (const double stay : {1, 1, 1, 1, 61}) {
        host.clock.Advance(stay);
        host.memoryTrims = 0;
        SceneTransitionManager::Instance().RestartGameScene();
        AwaitGameScene();
        trims.push_back(host.memoryTrims);
    }
    EXPECT_THAT(trims, ElementsAre(0, 1, 0, 1, 1));
}

TEST_F(TransitionTest, ACustomTransitionRaisesNoEvents) {
    Listen();
    SceneTransitionManager::Instance().CustomTransition([this] { Note("action"); });
    AwaitGameScene();
    EXPECT_THAT(happened, ElementsAre("action"));
}

TEST_F(TransitionTest, DeveloperKeysExistOnlyInADevelopmentBuild) {
    Press(Key::SLASH);
    EXPECT_EQ(Time::Scale(), 1);

    options.development = true;
    // The changed option is tested on a fresh launch; listening starts after it, so only the
    // restart by key is recorded.
    Relaunch();
    for (const auto key : {Key::SLASH, Key::SLASH, Key::PERIOD}) Press(key);
    EXPECT_EQ(Time::Scale(), 2);
    Listen();
    Press(Key::R);
    AwaitGameScene();
    EXPECT_THAT(happened, ElementsAre("End", "PreInit", "Init"));
}

} // namespace
