/*
 * Checks scrolling by finger, wheel, bar and code, and the list that reuses its rows. The fixture
 * stops game time before it builds the view, so the motion here has to run on real time. Travel
 * counts from 0 at the top to 2400 - 400 = 2000 at the bottom, while the vertical position runs
 * the other way, from 1 to 0.
 */
#include "engine/app/time.h"
#include "engine/ui/widgets/recycling_list.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/scrollbar.h"
#include "tests/engine/widgets/canvas_test.h"

namespace {

// A view 400 high on content 2400 high, while the game is paused.
class ScrollTest : public CanvasTest {
protected:
    ScrollTest() {
        Time::SetScale(0);
        Build(R"(<Scroller name="List" size="300 400" Viewport.Content.size="0 2400">
                   <RecyclingList row="Pill" spacing="10" padding="0 20"/>
                 </Scroller>)");
    }

    ScrollView& Scroll() const { return root->Get<ScrollView>("List"); }
    float Travel() const { return Scroll().GetTravel().y; }
};

TEST_F(ScrollTest, GlidesOnAfterAFlickUntilItIsCaught) {
    Drag(CENTER, CENTER + Vec2(0, 150), 0.15);
    const float released = Travel();
    RunFor(0.2);
    EXPECT_GT(Travel(), released + 50);

    Finger(Touch::Phase::BEGAN, CENTER);
    const float caught = Travel();
    RunFor(0.2);
    EXPECT_EQ(Travel(), caught);
}

TEST_F(ScrollTest, GivesWayPastItsEndAndSpringsBack) {
    Drag(CENTER, CENTER - Vec2(0, 300), 0.3);
    // Unhindered, the content would have followed the finger to -300.
    EXPECT_LT(Travel(), -30);
    EXPECT_GT(Travel(), -150);
    RunFor(1.5);
    EXPECT_NEAR(Travel(), 0, 0.01);
}

TEST_F(ScrollTest, TheWheelAndTheBarMoveItUnlessItIsLocked) {
    host.input.ReportHover(CENTER);
    host.input.ReportWheel(-100);
    RunFor(1);
    EXPECT_NEAR(Scroll().GetVerticalPosition(), 0, 0.001);

    root->Get<Scrollbar>("List/Scrollbar Vertical").SetValue(0.75f);
    // A bar value of 0.75 means that a quarter of the way is covered: 0.25 * 2000 = 500.
    EXPECT_NEAR(Travel(), 500, 0.01);

    Scroll().vertical = false;
    host.input.ReportWheel(1);
    Drag(CENTER, CENTER + Vec2(0, 100), 0.1);
    // The bar lies along the right edge, which is 150 from the centre.
    Drag(CENTER + Vec2(143, 0), CENTER + Vec2(143, -150), 0.1);
    RunFor(0.5);
    EXPECT_NEAR(Travel(), 500, 0.01);
}

TEST_F(ScrollTest, ALongListKeepsAFewRowsNamedAfterTheirItems) {
    auto& list = root->Get<RecyclingList>("List");
    std::map<const SceneObject*, int> shown;
    list.onFill = [&shown](int index, SceneObject& row) { shown[&row] = index; };
    list.onHeight = [](int) { return 90; };
    list.Init(1000);
    // Row 1 starts below the padding, row 0 and the gap: 840 - 20 - 90 - 10 = 720.
    EXPECT_EQ(BoundsOf("List/Viewport/Content/1"), (Rect{{138, 630}, {438, 720}}));

    // The second position is about one row from the first, since 0.001 of the travel of 99630 is
    // some 100.
    for (const float position : {0.5f, 0.499f, 0.0f}) {
        Scroll().SetVerticalPosition(position);
        Step();
        for (const SceneObject* row : Scroll().GetContent().Object().Children())
            EXPECT_EQ(row->Name(), std::to_string(shown.at(row)));
    }
    EXPECT_EQ(BoundsOf("List/Viewport/Content/999").min.y, 460);
    EXPECT_LE(shown.size(), 10);
}

} // namespace
