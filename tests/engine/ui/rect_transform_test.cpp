/*
 * Checks how a RectTransform turns anchors, pivots, margins and offsets into a place on the
 * screen. Add builds a child of a canvas from attributes, and OnScreen gives its rectangle as
 * left, bottom, right, top in rounded pixels. The expected numbers rest on a screen of 576 by 1280
 * with its origin at the bottom left.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/data_node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "tests/support/engine_test.h"

namespace {

class RectTransformTest : public EngineTest {
protected:
    RectTransform& Add(const std::string& attributes) {
        return InstantiateXml("<Object name='Child' " + attributes + "/>", &canvas).Get<RectTransform>();
    }

    static Vec4 OnScreen(const RectTransform& transform) {
        const Rect rect = transform.GetRect();
        return glm::round(Vec4(transform.LocalToScreen(rect.min), transform.LocalToScreen(rect.max)));
    }

    SceneObject& canvas = InstantiateXml("<Object name='Canvas'><RectTransform/><Canvas/></Object>");
};

TEST_F(RectTransformTest, AttributesPlaceItOnTheScreen) {
    // The margin reads left, top, right, bottom: '1 2 3 4' gives 1, 4, 576 - 3 and 1280 - 2. From
    // the top left, at='14 -14' puts the top at 1266 and, with size 60, the bottom at 1206.
    const std::pair<const char*, Vec4> cases[] = {
        {"", {0, 0, 576, 1280}},
        {"size='100 40' at='10 0'", {248, 620, 348, 660}},
        {"anchor='top-left' pivot='top-left' at='14 -14' size='60'", {14, 1206, 74, 1266}},
        {"margin='1 2 3 4' pivot='0 1'", {1, 4, 573, 1278}},
        {"anchor='fill-bottom' pivot='bottom' size='0 84' margin='10'", {10, 0, 566, 84}},
        {"anchor='0.5 0.25 1 0.5'", {288, 320, 576, 640}},
    };
    for (const auto& [attributes, expected] : cases) EXPECT_EQ(OnScreen(Add(attributes)), expected) << attributes;
    EXPECT_THROW(Add("anchor='topp'"), DataError);
}

TEST_F(RectTransformTest, MovingOneEdgeLeavesTheOthers) {
    // The pivot is off centre, so a setter that changed the size without correcting the position
    // would move the opposite edge too.
    RectTransform& transform = Add("margin='10' pivot='0.25 1'");
    transform.SetOffsetMax({-100, -20});
    EXPECT_EQ(OnScreen(transform), Vec4(10, 10, 476, 1260));
    transform.SetOffsetMin({0, 50});
    EXPECT_EQ(OnScreen(transform), Vec4(0, 50, 476, 1260));
}

TEST_F(RectTransformTest, AMovedObjectKeepsItsNewDistanceFromTheAnchor) {
    RectTransform& parent = Add("size='200'");
    SceneObject& child = InstantiateXml("<Object name='Corner' anchor='top-right' size='20'/>", &parent.Object());
    child.SetLocalPosition({90, 70, 0});
    // The parent's top right corner is at (100, 100) from its centre, so (90, 70) is (-10, -30)
    // from the anchor. At size 400 the corner is at (200, 200), which gives (190, 170).
    EXPECT_EQ(child.Get<RectTransform>().GetAnchoredPosition(), Vec2(-10, -30));

    parent.SetSize({400, 400});
    EXPECT_EQ(child.LocalPosition(), Vec3(190, 170, 0));
}

TEST_F(RectTransformTest, ANewParentKeepsThePlaceOrTheAnchoring) {
    SceneObject& panel = Add("size='200' at='100 0'").Object();
    RectTransform& stays = Add("anchor='left' at='50 0' size='20'");
    RectTransform& follows = Add("anchor='left' at='50 0' size='20'");
    stays.Object().SetParent(&panel, Keep::WORLD_POSE);
    follows.Object().SetParent(&panel, Keep::LOCAL_POSE);
    // The panel spans 288 to 488. The first child stays centred at x = 50 on the screen; the
    // second keeps 50 from its anchor, now the panel's left edge, and so is centred at 338.
    EXPECT_EQ(OnScreen(stays), Vec4(40, 630, 60, 650));
    EXPECT_EQ(OnScreen(follows), Vec4(328, 630, 348, 650));
}

} // namespace
