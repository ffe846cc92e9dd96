/*
 * Builds widgets from XML on a fresh canvas, lets time or touches act on them and measures scale,
 * angle, position, radius or text. BuildCanvas steps once before it hands over the canvas. CENTER
 * is the middle of the canvas, where a widget without a position lies, so touches there hit it.
 * Two tests read the screen through VisibleInterface, which leaves out what a player could not
 * see.
 */
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/events/message_manager.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/ui/widgets/toggle_button.h"
#include "tests/framework/interface/interface_test.h"
#include "tools/playtest/driver/visible_interface.h"

#include "host/local_services/network/local_web_probe.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

using WidgetsTest = InterfaceTest;

TEST_F(WidgetsTest, ATapCountsOnceEvenWhenTheButtonShrinksFromUnderIt) {
    auto& button = BuildCanvas("", "<Button name='Go' style='primary' size='200'/>").Get<Button>("Go");
    struct Case {
        float x;
        float slide;
        int clicks;
    };
    // The button reaches 100 to each side. At its centre even a slide of 30 is a tap; at 97, close
    // to the edge that shrinks away under the press, a slide of 3 still counts but one of 6 does
    // not.
    for (const auto [x, slide, expected] : {Case{0, 3, 1}, Case{0, 30, 1}, Case{97, 3, 1}, Case{97, 6, 0}}) {
        int clicks = 0;
        // The listener of the previous case refers to a `clicks` that is gone.
        button.onClick.RemoveAllListeners();
        button.onClick.AddListener(&button, [&clicks] { ++clicks; });
        Drag(CENTER + Vec2(x, 0), CENTER + Vec2(x, slide), 0.2);
        RunFor(0.2);
        EXPECT_EQ(clicks, expected) << x << ' ' << slide;
    }
}

TEST_F(WidgetsTest, APressHoldsAPulseAndTheReleaseStartsItOver) {
    SceneObject& object = BuildCanvas("", "<Button name='Go' style='primary' importance='HIGH'/>").Child("Go");
    object.Get<AnimatedUiElement>().Appear(true);
    RunFor(0.33 + 1.175);
    EXPECT_NEAR(object.LocalScale().x, 1.1, 0.01);

    Finger(0, Touch::Phase::BEGAN, CENTER);
    RunFor(2);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 0.9f);
    Finger(0, Touch::Phase::ENDED, CENTER);
    // The pulse starts over from the release: the scale is 1 after 0.9 s and near its peak after
    // 1.16 s.
    RunFor(0.9);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1);
    RunFor(0.26);
    EXPECT_NEAR(object.LocalScale().x, 1.1, 0.01);
}

TEST_F(WidgetsTest, AWiggleThatIsAskedForWhileHiddenWaits) {
    SceneObject& object = BuildCanvas("", "<AnimatedUiElement name='Gift' active='false'/>").Child("Gift");
    object.Get<AnimatedUiElement>().SetImportance(AnimatedUiElement::Importance::SUPER);
    RunFor(0.3);
    object.SetActive(true);
    // Counted from the showing; the 0.3 s spent hidden do not shorten the wait. An angle of 355 is
    // a tilt of -5.
    RunFor(1.4 + 0.35 + 0.28);
    EXPECT_NEAR(object.LocalEulerAngles().z, 355, 0.6);
    EXPECT_FLOAT_EQ(object.LocalScale().x, 1.075f);
}

TEST_F(WidgetsTest, LoopsStartEachCycleAndEachShowingAfresh) {
    SceneObject& card = BuildCanvas("", R"(<Object name="Card" size="200 80">
        <LightEffect name="Effect"><Box name="Light" size="20 100"/></LightEffect>
        <RotatingUiElement name="Rays" period="4" rotation="0 0 10"/></Object>)")
                            .Child("Card");
    RunFor(2);
    // Half the card and half the light, 100 + 10, put the light just past the edge; a second later
    // it is at the other side.
    EXPECT_NEAR(card.Get<RectTransform>("Effect/Light").GetAnchoredPosition().x, 110, 0.01);
    RunFor(1);
    EXPECT_NEAR(card.Get<RectTransform>("Effect/Light").GetAnchoredPosition().x, -110, 0.01);
    // Three quarters of the 4 s period turn the rays by -270 from their 10 degrees, and -260 reads
    // as 100. Hiding puts them back to 10.
    EXPECT_NEAR(card.Child("Rays").LocalEulerAngles().z, 100, 2);
    card.SetActive(false);
    EXPECT_NEAR(card.Child("Rays").LocalEulerAngles().z, 10, 0.01);
}

TEST_F(WidgetsTest, ASwitchFlipsOnATap) {
    SceneObject& object = BuildCanvas("", "<Switch name='Sound'/>").Child("Sound");
    Tap(CENTER);
    RunFor(0.6);
    EXPECT_FALSE(object.Get<ToggleButton>().IsOn());
    EXPECT_FALSE(object.Child("On").IsActiveSelf());
    EXPECT_EQ(object.Get<Text>("Text").GetText(), "OFF");
    EXPECT_NEAR(object.Child("Toggle").LocalPosition().x, -56 + 20, 0.01);
}

TEST_F(WidgetsTest, AnOutlineIsAsRoundAsItsImageWhateverItsDensity) {
    SceneObject& canvas = BuildCanvas("", R"(
        <Image name="Target" slice="100" size="300 100"><RoundedImage roundness="0.5"/></Image>
        <Image name="Rim" slice="100" size="320 120"><ImagePpuModifier ppuScale="2"/><RoundedOutline target="../Target"/></Image>)");
    Step(2);
    // Half the height times the roundness is a radius of 25, which is 0.25 of the slice. The rim
    // gets 60 * 0.5 = 30, hence 0.3, and its ppuScale of 2 halves that to 0.15.
    EXPECT_FLOAT_EQ(canvas.Get<Image>("Target").sliceScale, 0.25f);
    EXPECT_FLOAT_EQ(canvas.Get<Image>("Rim").sliceScale, 0.15f);
}

TEST_F(WidgetsTest, EveryLayerOfAButtonIsRoundedByTheSameShare) {
    SceneObject& button = BuildCanvas("", "<DefaultButton name='Go' size='300 100' roundness='0.5'/>").Child("Go");
    // The radius drawn is `slice * sliceScale`, and it follows the size of the layer: 50 * 0.5 =
    // 25 for the button itself, and 25 * 81 / 91 = 22.25 for the smaller Top.
    const std::pair<const char*, float> radii[] = {
        {"Bevel", 25}, {"Outline", 27.5f}, {"TopStroke", 25}, {"TopStroke/Top", 25 * 81 / 91.0f}};
    for (const auto& [layer, radius] : radii) {
        const Image& image = button.Get<Image>(layer);
        EXPECT_NEAR(image.slice * image.sliceScale, radius, 0.01) << layer;
    }
}

TEST_F(WidgetsTest, WithoutARequiredConnectionTheNextStartIsBlockedUntilItReturns) {
    AppConfig config = App::Config();
    config.targetStore = App::Store::GOOGLE_PLAY;
    config.requireInternetConnection = true;
    App::SetCurrentConfig(config);
    MessageManager::Listen("CommonLevel", [] { return 0; });
    host.disk.Write(LocalWebProbe::OFFLINE_MARKER, {});
    RunFor(12);
    // Losing the connection does not block a session that is already running; the next Init does.
    EXPECT_TRUE(UiManagerBase::CanStartGame());

    EventManager::Call<Events::Core::Init>();
    RunFor(0.3);
    EXPECT_FALSE(UiManagerBase::CanStartGame());
    EXPECT_THAT(VisibleInterface().Texts(), Contains("No Signal"));

    host.disk.Remove(LocalWebProbe::OFFLINE_MARKER);
    EXPECT_TRUE(RunUntil(UiManagerBase::CanStartGame, 12));
    RunFor(0.3);
    EXPECT_THAT(VisibleInterface().Texts(), IsEmpty());
}

TEST_F(WidgetsTest, ScriptsSeeWhatThePlayerSees) {
    SceneObject& canvas = BuildCanvas("", R"(
        <Button name="Under" style="primary" text="&lt;color=#ff0000>GO&lt;/color>"/>
        <Button name="Aside" style="primary" text="ASIDE" at="0 400"/>
        <CanvasGroup name="Faded" alpha="0"><Text name="Text" text="faded"/></CanvasGroup>
        <Mask name="Window" size="50"><Text name="Text" text="cut off" at="0 200" size="50"/></Mask>
        <Panel name="Popup"/>)");
    const VisibleInterface visible;
    // Markup is stripped from the first label. Text at alpha 0 or wholly outside its mask is left
    // out, while text under a popup still counts and FindCover names what lies over it.
    EXPECT_THAT(visible.Texts(), testing::ElementsAre("GO", "ASIDE"));
    EXPECT_EQ(visible.FindCover(*visible.FindByText("GO")), &canvas.Child("Popup"));
    EXPECT_EQ(visible.FindCover(*visible.FindByPathEnd("Aside/Label")), nullptr);
    // A path end has to begin at a whole name, so "side" does not match "Aside".
    EXPECT_EQ(visible.FindByPathEnd("side/Label"), nullptr);
}

} // namespace
