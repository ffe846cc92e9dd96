/*
 * Exercises the parts of the interface that lie over the menus: the queue of stackable pop-ups
 * with its shared dark background, toasts, the message box, badges and buttons. The queue tests
 * put small pop-ups of their own on the canvas, ask UiManager to show them and record each show
 * callback in a list, whose order is then compared. Waits are chosen to fall before, within or
 * after a transition, so a changed animation length can move a check to the wrong side of it.
 */
#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/menus/shell/message_box.h"
#include "game/menus/shell/stackable_ui_element.h"
#include "game/menus/shell/ui_button.h"
#include "game/menus/shell/ui_notification.h"
#include "game/run/flow/game_manager.h"
#include "tests/support/screen_test.h"
#include "tools/playtest/driver/visible_interface.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Closes at a press on the background.
class TestPopUp final : public StackableUiElement {
public:
    // Lets the XML attribute written by Queue reach the member, so a test can choose a pop-up
    // without the dark background.
    void Describe(Fields& fields) override { fields("dark", dark); }
    bool HasBlackBackground() const override { return dark; }
    void OnBackgroundPressed() override { UiManager::Instance().Hide(*this, true, false); }

private:
    bool dark = true;
};
REGISTER_COMPONENT(TestPopUp);

class ShellTest : public ScreenTest {
protected:
    static SceneObject& CanvasObject() { return UiManager::Instance().Object().Child("Canvas"); }
    static CanvasGroup& Background() { return CanvasObject().Get<CanvasGroup>("StackablesBackground"); }

    // Creates the pop-up inactive and gives it exactly the name that ShowStackable is then asked
    // for. The name is recorded when the pop-up is shown, not when it is queued, so one that is
    // dropped leaves no trace in the list.
    void Queue(const std::string& name, int priority, int limit = UiManager::NO_LIMIT, bool dark = true) {
        const std::string xml =
            Format(R"(<TestPopUp name="{0}" dark="{1}" active="false"/>)", name, dark ? "true" : "false");
        InstantiateXml(xml, &CanvasObject()).SetName(name);
        UiManager::Instance().ShowStackable(
            name, {}, priority, [this, name] { shown.push_back(name); }, limit);
    }
    // Needs at least one recorded pop-up, as back() on an empty vector is undefined. It closes the
    // last one shown, so let the next pop-up appear before calling it again.
    void CloseNewest() { UiManager::Instance().Hide(shown.back(), true, false); }

    std::vector<std::string> shown;
};

TEST_F(ShellTest, PopUpsComeOneAtATimeByPriorityAndThenByArrival) {
    GoTo(AppState::UI);
    Queue("Low", 1);
    Queue("High", 7);
    Queue("AlsoLow", 1, UiManager::NO_LIMIT, false);
    RunFor(2);
    EXPECT_THAT(shown, ElementsAre("High"));
    EXPECT_EQ(Background().GetAlpha(), 1);

    TapOn("StackablesBackground");
    RunFor(0.4);
    EXPECT_THAT(shown, ElementsAre("High"));
    EXPECT_TRUE(Background().blocksInput) << "the menus stay out of reach between two pop-ups";
    RunFor(0.3);
    // By now "Low" has appeared and is the newest, so this closes it and not "High". "AlsoLow"
    // follows; it has the same priority but arrived later, and as it asks for no dark background,
    // the alpha drops to 0 and input passes through again.
    CloseNewest();
    RunFor(1);
    EXPECT_THAT(shown, ElementsAre("High", "Low", "AlsoLow"));
    EXPECT_EQ(Background().GetAlpha(), 0);
    EXPECT_FALSE(Background().blocksInput);

    CloseNewest();
    RunFor(0.4);
    EXPECT_FALSE(Background().blocksInput);
}

TEST_F(ShellTest, ALimitedPopUpIsDroppedBehindTooManyOthersOfTheSameStay) {
    GoTo(AppState::UI);
    // The limit is the number of pop-ups that may already have been shown in this stay. After
    // "First" that number is 1, so a limit of 0 drops "OnlyFirst". The dropped one does not count,
    // so "Second" with a limit of 1 still appears.
    Queue("First", 3);
    Queue("OnlyFirst", 2, 0);
    Queue("Second", 1, 1);
    RunFor(0.1);
    CloseNewest();
    RunFor(1);
    EXPECT_THAT(shown, ElementsAre("First", "Second"));

    StartRun();
    Queue("DuringRun", 1);
    RunFor(1);
    GoTo(AppState::UI);
    // A limit of 0 passes here because the count starts afresh with each stay in the menus. The
    // request made during the run is not shown afterwards.
    Queue("NextStay", 1, 0);
    RunFor(1);
    EXPECT_THAT(shown, ElementsAre("First", "Second", "NextStay"));
}

// Two fingers, one on the start of a run and one on a pop-up's button: the pop-up belongs to the menus, which the run
// leaves, and it goes with them.
TEST_F(ShellTest, APopUpAskedForAsARunStartsWaitsForTheMenus) {
    GoTo(AppState::UI);
    host.clock.MoveWallClock(TimeSpan::FromDays(1).TotalSeconds()); // the daily rewards' button comes
    DailyRewardManager::Instance().OnDayClaim(true);                // and their pop-up does not greet the player
    RunFor(2);
    const VisibleInterface visible;
    const SceneObject* startButton = visible.FindByPathEnd("BattleMenu/StartButton");
    const SceneObject* dailyButton = visible.FindByPathEnd("DailyRewardsButton");
    ASSERT_TRUE(startButton && dailyButton);
    const Vec2 start = VisibleInterface::CenterOf(*startButton);
    const Vec2 daily = VisibleInterface::CenterOf(*dailyButton);
    // Both fingers go down in one frame and come up together in the next, so both buttons are
    // pressed before the run has begun.
    host.input.ReportTouch(0, Touch::Phase::BEGAN, start);
    host.input.ReportTouch(1, Touch::Phase::BEGAN, daily);
    Step();
    host.input.ReportTouch(0, Touch::Phase::ENDED, start);
    host.input.ReportTouch(1, Touch::Phase::ENDED, daily);
    Step();
    RunUntil([] { return GameManager::Instance().IsPlaying(); }, 10);
    RunFor(2);
    EXPECT_FALSE(UiManager::Instance().IsStackableActive("Offers/DailyRewardsMenu"));
    EXPECT_FALSE(Background().blocksInput);
    EXPECT_TRUE(GameManager::Instance().IsUnderWay());
    GoTo(AppState::UI);
    RunFor(2);
    TapOn("DailyRewardsButton");
    RunFor(1);
    EXPECT_TRUE(UiManager::Instance().IsStackableActive("Offers/DailyRewardsMenu"));
}

TEST_F(ShellTest, AFailingShowCallbackDoesNotJamTheQueue) {
    GoTo(AppState::UI);
    Queue("Faulty", 1);
    // Asks for the same pop-up with a higher priority, so the throwing callback runs first. The
    // request queued before it must still get its turn once this one is closed, which is the
    // single entry recorded.
    UiManager::Instance().ShowStackable("Faulty", {}, 2, [] { throw std::runtime_error("callback failed"); });
    RunFor(0.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("callback failed")));
    TapOn("StackablesBackground");
    RunFor(1);
    EXPECT_THAT(shown, ElementsAre("Faulty"));
}

TEST_F(ShellTest, ANewToastPushesTheOldOneOutAndNoneOutlivesAChangeOfState) {
    UiManager& ui = UiManager::Instance();
    const SceneObject& toasts = CanvasObject().Child("ToastMessages");
    ui.ShowToastMessage("old");
    RunFor(0.4);
    ui.ShowToastMessage("new");
    RunFor(0.25);
    EXPECT_EQ(toasts.ChildCount(), 1);
    // The new toast is 1.15 seconds old at the next check and still there, then 1.6 seconds old
    // and gone. Its time counts from its own start, not from that of the toast it replaced.
    RunFor(0.9);
    EXPECT_THAT(Texts(), Contains("new"));
    RunFor(0.45);
    EXPECT_EQ(toasts.ChildCount(), 0);

    ui.ShowToastMessage("leaving");
    GoTo(AppState::UI);
    EXPECT_EQ(toasts.ChildCount(), 0);

    for (int toast = 0; toast < 200; ++toast) {
        ui.ShowToastMessage("burst " + std::to_string(toast));
        Step(3);
        ASSERT_LE(toasts.ChildCount(), 2) << "a burst of taps shows one toast, and the one that gives way";
    }
    RunFor(0.2);
    EXPECT_EQ(toasts.ChildCount(), 1);
    EXPECT_THAT(Texts(), Contains("burst 199"));
}

TEST_F(ShellTest, TheMessageBoxTakesTheBackKeyOnce) {
    UiManagerBase::Main().Invoke("ShowMessage", std::string("No signal"));
    AwaitScreen<MessageBox>();
    EXPECT_THAT(Texts(), Contains("No signal"));
    EXPECT_TRUE(UiManager::Instance().HandleBackButtonPress());
    // Comes before another frame has run: the first press already gave up the back key, although
    // the box may still be fading out.
    EXPECT_FALSE(UiManager::Instance().HandleBackButtonPress());
    RunFor(0.3);
    EXPECT_THAT(Texts(), Not(Contains("No signal")));
}

TEST_F(ShellTest, ABadgeShowsOneKindAndPulsesOnlyWhenAsked) {
    SceneObject& object = Template::Get("Notification").Instantiate(&CanvasObject());
    UiNotification& badge = object.Get<UiNotification>();
    badge.SetNotification(UiNotification::Notification::UPGRADE, true);
    RunFor(0.2);
    EXPECT_GT(object.Child("Upgrade").LocalScale().x, 1.2f);

    badge.SetNotification(UiNotification::Notification::DEFAULT);
    EXPECT_TRUE(Sees("Notification(Clone)/Default"));
    EXPECT_FALSE(Sees("Notification(Clone)/Upgrade"));
    // Without the second argument the mark must return to a scale of exactly 1, even though it was
    // pulsing when last shown.
    badge.SetNotification(UiNotification::Notification::UPGRADE);
    RunFor(0.2);
    EXPECT_EQ(object.Child("Upgrade").LocalScale().x, 1);
}

TEST_F(ShellTest, AButtonStretchesItsLayersAndStaysGreyIfGreyedBeforeItStarts) {
    SceneObject& button = InstantiateXml(
        R"(<Button name="Tall" style="switchable" size="300 194"><RectTransform/></Button>)", &CanvasObject());
    const Graphic& face = button.Get<Graphic>("Base/Base");
    // Greyed before any frame has run, so the button's start must not overwrite this state. The
    // colour is kept to prove that enabling it later really changes the face.
    button.Get<UiButton>().SetButtonInteractable(false);
    const Color grey = face.GetColor();
    Step(3);
    EXPECT_EQ(button.Child("Base/TopShine").LocalScale(), Vec3(1, 2, 1));
    EXPECT_NEAR(button.Get<RectTransform>("Base/Bright").GetAnchoredPosition().y, -91.9948f, 0.001f);
    EXPECT_FALSE(button.Get<Button>().IsInteractable());

    button.Get<UiButton>().SetButtonInteractable(true);
    EXPECT_TRUE(button.Get<Button>().IsInteractable());
    EXPECT_NE(face.GetColor(), grey);
}

} // namespace
