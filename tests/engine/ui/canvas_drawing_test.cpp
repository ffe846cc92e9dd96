/*
 * Draws small canvases and checks the resulting pixels, draw calls and errors. Show builds a
 * canvas from XML over a black box, Renderer::Capture turns the screen into a bitmap, and ColorAt
 * reads single points of it. The black box gives points that a feature leaves uncovered a known
 * colour.
 */
#include "engine/app/engine.h"
#include "engine/assets/data_node.h"
#include "engine/platform/host.h"
#include "engine/platform/rasterizer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/skin/icon.h"
#include "tests/support/engine_test.h"

#include <algorithm>

namespace {

constexpr int BLACK = 0x000000, WHITE = 0xffffff, RED = 0xff0000;

class CanvasDrawingTest : public EngineTest {
protected:
    static SceneObject& Show(const std::string& children) {
        return InstantiateXml("<Object name='Canvas'><RectTransform/><Canvas/><Box color='black'/>" + children +
                              "</Object>");
    }

    // The colour at a point from the centre of the screen.
    static int ColorAt(const Bitmap& picture, Int2 point) {
        // Bitmap rows run downwards while y points up, hence the subtraction. Point (0, 0) is the
        // pixel just above and to the right of the centre. Points outside the picture are not
        // caught.
        const auto* pixel =
            &picture.pixels[4 * ((picture.height / 2 - 1 - point.y) * picture.width + picture.width / 2 + point.x)];
        // Packs the first three of the pixel's four bytes as 0xRRGGBB; the fourth is ignored.
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }
};

TEST_F(CanvasDrawingTest, EachFeatureLeavesItsMark) {
    struct Case {
        const char* xml;
        std::vector<std::pair<Int2, int>> probes;
    };
    // The probes sit close to the edges they test. With size 100 the edge is at 50, so 48 hits the
    // 4 wide outline, and (45, 45) lies outside a corner of radius 40. Nested alphas multiply: 0.5
    // * 0.4 = 0.2, which makes white 0x33. The mask turned by 45 degrees reaches 70 along the
    // axis, so (60, 0) is inside it and (45, 45) outside.
    const Case cases[] = {
        {"<Box name='A' size='100' radius='40' outline='4' outlineColor='#ff0000'/>",
         {{{0, 0}, WHITE}, {{48, 0}, RED}, {{45, 45}, BLACK}}},
        {"<Box name='A' size='100'/><Box name='B' size='50' color='#ff0000'/>", {{{0, 0}, RED}, {{40, 0}, WHITE}}},
        {"<Box name='A' size='100'><Canvas sortOrder='1'/></Box><Box name='B' color='#ff0000'/>", {{{0, 0}, WHITE}}},
        {"<Box name='A' size='100'><Canvas enabled='false'/><Box name='B'/></Box>", {{{0, 0}, BLACK}}},
        {"<CanvasGroup name='A' alpha='0.5'><Box name='B'><CanvasGroup alpha='0.4'/></Box></CanvasGroup>",
         {{{0, 0}, 0x333333}}},
        {"<CanvasGroup name='A' alpha='0'><Box name='B'><CanvasGroup ignoreParentGroups='true'/></Box></CanvasGroup>",
         {{{0, 0}, WHITE}}},
        {"<Mask name='A' size='100' cornerRadius='40'><Box name='B' size='300'/></Mask>",
         {{{45, 0}, WHITE}, {{55, 0}, BLACK}, {{45, 45}, BLACK}}},
        {"<Mask name='A' size='100' scale='-1 1 1' rotation='0 0 45'><Box name='B' size='300'/></Mask>",
         {{{60, 0}, WHITE}, {{45, 45}, BLACK}}},
        {"<Box name='A' size='100' fill='0.25' fillDirection='DOWN'/>", {{{0, 30}, WHITE}, {{0, 20}, BLACK}}},
        {"<Box name='A' size='200 20' fill='0.25'/>", {{{-55, 0}, WHITE}, {{-45, 0}, BLACK}}},
        {"<Box name='A' size='100' fill='0.75' fillDirection='CLOCKWISE'/>",
         {{{20, 20}, WHITE}, {{-20, -20}, WHITE}, {{-20, 20}, BLACK}}},
        {"<Box name='A' size='100' color='#00ff00' greyscale='true' fill='0.25' fillDirection='ANTICLOCKWISE'/>",
         {{{-20, 20}, 0x969696}, {{20, 20}, BLACK}}},
        {"<Box name='A' size='300 97' skin='button' palette='secondary'/>",
         {{{0, -15}, 0x2c98ff}, {{0, -38}, 0x1c56cc}, {{0, -46}, 0x170c3c}}},
        {"<Image name='A' size='400 100' icon='hexagon' palette='danger'/>", {{{0, 0}, 0xff4560}, {{80, 0}, BLACK}}},
        {"<Text name='A' text='I' fontSize='200' outline='0.15' outlineColor='#ff0000'/>",
         {{{0, 0}, WHITE}, {{0, 85}, RED}, {{0, 110}, BLACK}}},
    };
    for (const auto& [xml, probes] : cases) {
        SceneObject& canvas = Show(xml);
        const Bitmap picture = Renderer::Capture();
        for (const auto& [point, color] : probes)
            EXPECT_EQ(ColorAt(picture, point), color) << xml << " at " << point.x << ", " << point.y;
        // Hides this case so that it does not show in the next picture. Destroy would take effect
        // only at the end of a frame, and no frame is stepped here.
        canvas.SetActive(false);
    }
}

TEST_F(CanvasDrawingTest, BoxesIconsTextAndSquareMasksShareADrawCall) {
    SceneObject& canvas = Show("");
    Renderer::DrawFrame(); // the first frame also warms up the shaders
    Renderer::DrawFrame();
    // The empty canvas has its own calls for the black box, so they are measured first and just
    // the growth is checked.
    const int emptyCalls = Renderer::GetFrameStats().drawCalls;
    for (int count = 0; count < 30; ++count)
        InstantiateXml("<Tile name='Tile' icon='coin' text='12'><Mask/></Tile>", &canvas);
    Renderer::DrawFrame();
    // Thirty tiles, each with an icon, a text and a mask, may add one call in total; anything that
    // breaks the batch raises the count.
    EXPECT_EQ(Renderer::GetFrameStats().drawCalls, emptyCalls + 1);
}

TEST_F(CanvasDrawingTest, TheCanvasFollowsTheScreensHeight) {
    Show("<Box name='A' anchor='top-right' pivot='top-right' size='100'/>");
    host.screen.size = {400, 640};
    Step();
    const Bitmap picture = Renderer::Capture();
    // At this height the box of size 100 covers 50 pixels, columns 350 to 399 and rows 0 to 49.
    // The point (150, 270) is column 200 + 150 = 350 and row 320 - 1 - 270 = 49, the box's inner
    // corner; the next two points lie one pixel beyond it.
    EXPECT_EQ(ColorAt(picture, {150, 270}), WHITE);
    EXPECT_EQ(ColorAt(picture, {149, 270}), BLACK);
    EXPECT_EQ(ColorAt(picture, {150, 269}), BLACK);
}

TEST_F(CanvasDrawingTest, AnImageShowsWhatACameraSeesTheRightWayUp) {
    InstantiateXml("<Camera name='Preview' position='0 0 -10'/>").Get<Camera>().SetTextureSize(200, 200);
    // Placed above the camera's axis, so it shows in the upper half of the image only; a flipped
    // texture would swap the two results below.
    InstantiateXml("<WorldBar name='Subject' position='0 10 0' size='30 10'/>");
    Show("<Image name='View' size='200' camera='/Preview'/>");
    const Bitmap picture = Renderer::Capture();
    EXPECT_NE(ColorAt(picture, {0, 50}), BLACK);
    EXPECT_EQ(ColorAt(picture, {0, -50}), BLACK);
}

TEST_F(CanvasDrawingTest, EveryIconRasterises) {
    for (const Icon* icon : Icon::All()) {
        const Bitmap picture = Engine::GetHost().GetRasterizer().RasterizeSvg(icon->svg, 48);
        // The height is fixed at 48, so the width follows the icon's proportions, give or take 2
        // pixels for rounding.
        EXPECT_NEAR(picture.width, 48 * icon->size.x / icon->size.y, 2) << icon->name;
        // A picture whose bytes are all zero means that nothing was drawn.
        EXPECT_GT(std::ranges::max(picture.pixels), 0) << icon->name;
    }
}

TEST_F(CanvasDrawingTest, UnknownNamesStopTheLoad) {
    for (const char* xml : {"<Image name='A' icon='nope'/>", "<Box name='A' skin='nope'/>",
                            "<Box name='A' palette='nope'/>", "<Text name='A' color='epic.nope'/>"})
        EXPECT_THROW(Show(xml), DataError) << xml;
}

} // namespace
