/*
 * Lays out one text inside the screen, one across its edge and one beyond it, then checks which
 * are read and which are found.
 */
#include "tools/playtest/driver/visible_interface.h"

#include "tests/support/engine_test.h"

#include <gmock/gmock.h>

using VisibleInterfaceTest = EngineTest;

TEST_F(VisibleInterfaceTest, ReadsWhatShowsInPartButAimsOnlyAtACentreThatShows) {
    // Across from the middle, with the screen's edge at 288, Cut spans 250 to 350 with its centre
    // hidden at 300; NextPage starts at 288, so none of it shows.
    InstantiateXml(R"(<Canvas name="Screen">
                        <RectTransform/>
                        <Text name="Whole" text="whole" size="100 40"/>
                        <Text name="Cut" text="cut" at="300 0" size="100 40"/>
                        <Text name="NextPage" text="next" at="576 0" size="576 40"/>
                      </Canvas>)");
    const VisibleInterface visible;
    EXPECT_THAT(visible.Texts(), testing::ElementsAre("whole", "cut"));
    EXPECT_NE(visible.FindByPathEnd("Whole"), nullptr);
    EXPECT_EQ(visible.FindByText("cut"), nullptr);
}
