/*
 * Checks the buttons, the loading bar, the shader count and the reset key in the whole game. The
 * tests that wait use RunUntil with a limit in seconds, so a condition that is never met shows as
 * a failed expectation and not as a hang.
 */
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/ui/overlays/loading_bar.h"
#include "tests/support/game_test.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

class ShippedInterfaceTest : public GameTest {
protected:
    ShippedInterfaceTest() : GameTest({}, {.development = true}) {}
};

TEST_F(ShippedInterfaceTest, SomebodyAnswersEveryButton) {
    const std::vector<Button*> buttons = Scene::Current().FindComponents<Button>();
    // Without this the loop would pass on a scene that has no buttons.
    ASSERT_FALSE(buttons.empty());
    for (const Button* button : buttons) {
        const DataAction& action = button->onClick.action;
        // A button without an action name passes; a named action must find its target from the
        // button's object.
        EXPECT_TRUE(action.Name().empty() || action.FindTarget(button->Object()))
            << button->Object().Path() << ": " << action.Name();
    }
}

TEST_F(ShippedInterfaceTest, TheLoadingBarRunsToItsEndAndResetDoesNotInterruptIt) {
    Launch();
    Step();
    const Ref<Graphic> fill = Scene::Current().FindComponent<LoadingBar>()->Object().Get<Graphic>("FillParent/Fill");
    // Waits until the bar is under way, so that the reset falls into the middle of the fill.
    ASSERT_TRUE(RunUntil([&] { return fill->GetFillAmount() > 0.1f; }, 5));
    DebugConsole::ConsoleCommands::Reset();
    ASSERT_TRUE(RunUntil([&] { return fill->GetFillAmount() == 1; }, 5));
    EXPECT_THAT(VisibleInterface().Texts(), testing::Contains("100%"));
    AwaitGameScene();
    // The Ref turns false once the game scene has replaced the loading bar.
    EXPECT_FALSE(fill);
}

TEST_F(ShippedInterfaceTest, NoShaderIsLeftToCompileAfterLoading) {
    Launch();
    ASSERT_TRUE(RunUntil(ResourceManager::IsLoadingDone, 5));
    // The count to compare with needs one frame drawn after loading; four more, 6 s apart, must
    // add no shader.
    Renderer::DrawFrame();
    const int warmedUp = Renderer::GetFrameStats().shaderCount;
    AwaitGameScene();
    for (int look = 0; look < 4; ++look) { // the intro, and on into the first run
        Renderer::DrawFrame();
        RunFor(6);
    }
    EXPECT_EQ(Renderer::GetFrameStats().shaderCount, warmedUp);
}

TEST_F(ShippedInterfaceTest, TheResetKeyRestartsTheSceneInPlace) {
    bool ended = false;
    EventManager::AddListener<Events::Core::End>(&EventManager::Instance(), [&ended] { ended = true; });
    Press(Key::R);
    EXPECT_TRUE(RunUntil([&ended] { return ended; }, 1));
}

} // namespace
