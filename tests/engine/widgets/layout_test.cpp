/*
 * Checks where layouts put their children and when they do so. The first test compares the bounds
 * of a second child with a table of settings, the next follows a change of text up through nested
 * layouts, and the last tells ordinary steps from an explicit rebuild. Results are read with
 * BoundsOf after a step, or right after Layout::Rebuild.
 */
#include "engine/ui/layout/layout.h"
#include "engine/ui/text.h"
#include "tests/engine/widgets/canvas_test.h"

namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, PlacesTheSecondChild) {
    struct Case {
        std::string layout;
        std::string first;
        Rect second;
    };
    // The group spans 0 to 400 across and 0 to 200 up. In the first case the row is 40 + 10 + 40 =
    // 90 wide and starts at 155, so B starts at 205; the inactive Off takes neither room nor
    // spacing. With expandChildren, A asks for 80 and the other 320 are split evenly, so B starts
    // at 240.
    const Case cases[] = {
        {"<RowLayout spacing='10'/>", "", {{205, 90}, {245, 110}}},
        {"<RowLayout gather='top-left' padding='5 8'/>", "", {{45, 172}, {85, 192}}},
        {"<RowLayout/>", "<LayoutElement ignoreLayout='true'/>", {{180, 90}, {220, 110}}},
        {"<RowLayout/>", "<LayoutElement flexible='1'/>", {{360, 90}, {400, 110}}},
        {"<RowLayout expandChildren='true'/>", "<LayoutElement preferredWidth='80'/>", {{240, 90}, {400, 110}}},
        {"<ColumnLayout spacing='10' stretchChildren='true' padding='10'/>", "", {{10, 140}, {390, 160}}},
        {"<GridLayout cellSize='100 50' spacing='50'/>", "", {{150, 150}, {250, 200}}},
        {"<GridLayout cellSize='100 50' gatherLastRow='true'/>", "", {{200, 150}, {300, 200}}},
        {"<GridLayout cellSize='300 50' spacing='4'/>", "", {{50, 96}, {350, 146}}},
    };
    for (const auto& [layout, first, second] : cases) {
        Build("<Object name='Group' anchor='bottom-left' pivot='0 0' size='400 200'>" + layout +
              "<Object name='A' size='40 20'>" + first + "</Object><Object name='Off' active='false'/>" +
              "<Object name='B' size='40 20' pivot='0 1'/></Object>");
        Step(2);
        EXPECT_EQ(BoundsOf("Group/B"), second) << layout << first;
        root->Destroy();
    }
}

TEST_F(LayoutTest, NestedContentSettlesInOnePass) {
    Build(R"(<ColumnLayout name="Page" size="200 0" spacing="10" fitChildren="true" stretchChildren="true">
               <SizeToContent fitHeight="true"/>
               <Text name="Story" wrap="true"/>
               <GridLayout name="Grid" cellSize="90 30"><Box name="A"/><Box name="B"/><Box name="C"/></GridLayout>
             </ColumnLayout>)");
    auto& story = root->Get<Text>("Page/Story");
    story.SetText("A story that is far too long to fit on one line of this page");
    Step();
    EXPECT_GT(story.GetPreferredHeight(200), 2 * story.GetFontSize());
    // Two cells of 90 fit in a width of 200, so three boxes make two rows of 30, which is the 60
    // here.
    EXPECT_FLOAT_EQ(root->Get<RectTransform>("Page").GetSize().y, story.GetPreferredHeight(200) + 10 + 60);
    EXPECT_EQ(BoundsOf("Page/Grid/C").min.y, BoundsOf("Page").min.y);
}

TEST_F(LayoutTest, LeavesMovedChildrenAndHiddenScreensAloneUntilRebuilt) {
    Build(R"(<RowLayout name="Shown"><Box name="A" size="40"/></RowLayout>
             <RowLayout name="Hidden"><Canvas enabled="false"/><Box name="A" at="99 0" size="40"/></RowLayout>)");
    auto& moved = root->Get<RectTransform>("Shown/A");
    moved.SetAnchoredPosition(moved.GetAnchoredPosition() + Vec2(99, 0));
    Step();
    for (const std::string group : {"Shown", "Hidden"}) {
        EXPECT_EQ(BoundsOf(group + "/A").Center(), CENTER + Vec2(99, 0)) << group;
        // Rebuild places the children before it returns, without a step, and does so even under a
        // disabled canvas.
        Layout::Rebuild(root->Child(group));
        EXPECT_EQ(BoundsOf(group + "/A").Center(), CENTER) << group;
    }
}

} // namespace
