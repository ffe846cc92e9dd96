/*
 * Draws small scenes and reads the colours of single pixels, or counts pixels of one colour, to
 * see what the renderer did. The camera converts a point of the world to a pixel, and each look at
 * a colour captures a new picture, so a change to a figure or to the camera shows in the next
 * check. Where cost matters, the tests compare the draw calls of the last frame instead. The
 * colours are pure ones, so that most checks can ask for equality.
 */
#include "engine/render/camera.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

#include <set>

namespace {

using Rgb = std::array<int, 3>;

constexpr Rgb GROUND{0, 0, 255};
constexpr Rgb RED{255, 0, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Rgb INK{28, 18, 48};

// Screen points count from the bottom left while the rows of a picture start at the top, so the
// row is turned over: in a picture of 100 x 200 the point (0, 0) is row 199 and begins at byte
// 79600. Alpha is dropped. The point must lie within the picture, as nothing here checks it.
Rgb PixelAt(const Bitmap& picture, Int2 fromBottomLeft) {
    const auto* pixel =
        &picture.pixels[((picture.height - 1 - fromBottomLeft.y) * picture.width + fromBottomLeft.x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
}

int Count(const Bitmap& picture, Rgb color) {
    int count = 0;
    for (int index = 0; index < picture.width * picture.height; ++index)
        count += PixelAt(picture, {index % picture.width, index / picture.width}) == color;
    return count;
}

// A screen of 100 x 200 pixels, ten to the unit. "ball" is red, unlit, and one unit in radius.
class RendererTest : public EngineTest {
protected:
    // Member initializers run before this body, so the camera below is made before the screen gets
    // its size; what it computes from the size must be worked out at the time of use.
    RendererTest() : EngineTest({.firstScene = ""}, {"render"}) { host.screen.size = {100, 200}; }

    static Camera& AddCamera(const std::string& attributes) {
        // An orthographic size of 10 is half the height: 20 units over 200 pixels. From (0, 30,
        // -30), looking down at 45 degrees, the view is centred on the origin, which falls on
        // pixel (50, 100).
        const std::string view = R"(orthographicSize="10" background="#0000ff" position="0 30 -30" rotation="45 0 0" )";
        return InstantiateXml("<Camera name='Camera' " + view + attributes + "/>").Get<Camera>();
    }
    static ModelRenderer& AddBall(const std::string& attributes = "") {
        return InstantiateXml(R"(<ModelRenderer name="Ball" model="ball" )" + attributes + "/>").Get<ModelRenderer>();
    }
    // Captures a frame of its own, so the frame statistics read after it belong to that capture.
    Rgb ColorAt(Vec3 point) const { return PixelAt(Renderer::Capture(), camera.WorldToScreenPoint(point)); }

    Camera& camera = AddCamera(R"(layers="Default")");
};

TEST_F(RendererTest, TheScreenAndTheGroundMapOntoEachOther) {
    // Three units to the right make 50 + 30 = 80. Ten units along the ground, seen at 45 degrees,
    // shorten to 7.071 and make 100 + 70.71 = 170.71.
    const Vec3 onScreen = camera.WorldToScreenPoint({3, 0, 10});
    EXPECT_NEAR(onScreen.x, 80, 0.01);
    EXPECT_NEAR(onScreen.y, 170.71, 0.01);
    EXPECT_LT(glm::distance(camera.ScreenToGround(onScreen).value(), Vec3(3, 0, 10)), 1e-3f);

    // Pitched up by 10 degrees, the line of sight through the middle never comes down to the
    // ground, so there is no point to return.
    camera.Object().SetEulerAngles({-10, 0, 0});
    EXPECT_FALSE(camera.ScreenToGround({50, 100}));
}

TEST_F(RendererTest, AModelAppearsWhereTheCameraSaysAtAnyBufferScale) {
    AddBall(R"(position="3 0 10")");
    for (const float scale : {1.f, 0.5f}) {
        Renderer::SetBufferScale(scale);
        EXPECT_EQ(ColorAt({3, 0, 10}), RED);
        EXPECT_EQ(ColorAt({-3, 0, 10}), GROUND);
        EXPECT_EQ(ColorAt({3, 0, -10}), GROUND);
    }
}

TEST_F(RendererTest, TheOutlineHasTheWidthThatIsSet) {
    AddBall();
    std::vector<int> inked;
    for (const float width : {0.f, 2.f, 6.f}) {
        Renderer::SetOutlineWidth(width);
        inked.push_back(Count(Renderer::Capture(), INK));
    }
    EXPECT_EQ(inked[0], 0);
    EXPECT_GT(inked[1], 50);
    // The ball has a radius of 10 pixels. A ring lying outside it covers pi * (12² - 10²), about
    // 138 pixels, at a width of 2, and about 490 at a width of 6: more than three times as many,
    // because the longer rim adds to the greater width.
    EXPECT_GT(inked[2], 3 * inked[1]);
}

TEST_F(RendererTest, TheOutlineFollowsAPosedPartAndReachesInFromBeyondTheEdge) {
    ModelRenderer& ball = AddBall(R"(lean="false")");
    const int atRest = Count(Renderer::Capture(), INK);
    for (const float x : {-0.7f, 0.6f, 2.f}) {
        ball.Pose("root").offset = {x, 0, 0};
        // The ball moves by its pose while its object stays, so an outline looked for round the
        // object alone would lose ink at an offset of 2. The 4 pixels allow for another position
        // against the pixel grid.
        EXPECT_NEAR(Count(Renderer::Capture(), INK), atRest, 4) << x;
    }

    ball.Pose("root").offset = {};
    // The centre falls on pixel 106, beyond the edge at 100, and only the leftmost pixels of the
    // ball, from about 96 on, are in view. Its ink must still be there.
    ball.Object().SetPosition({5.6f, 0, 0});
    EXPECT_GT(Count(Renderer::Capture(), INK), 10);
}

// Only the cells round figures are searched for edges; figures in rows that overlap, and side by side, lose none.
TEST_F(RendererTest, FiguresSideBySideAndOverlappingInRowsAreOutlinedWhole) {
    AddBall();
    const int alone = Count(Renderer::Capture(), INK);
    ASSERT_GT(alone, 50);
    AddBall(R"(position="-3.5 0 1.5")");
    AddBall(R"(position="3.5 0 -1")");
    AddBall(R"(position="0 0 -7")");
    // The four balls do not cover each other in the picture, so their ink adds up; 3 pixels each
    // are allowed for their positions against the pixel grid.
    EXPECT_NEAR(Count(Renderer::Capture(), INK), 4 * alone, 12);
}

TEST_F(RendererTest, FlashesAndTintsStayWithTheirInstancesAndACrowdCostsNoCalls) {
    const auto flash = [](ModelRenderer& ball) { ball.OwnMaterial()->exposure = Material::FULL_EXPOSURE; };
    AddBall();
    AddBall(R"(position="-3 0 0" color="#000000")");
    flash(AddBall(R"(position="3 0 0")"));
    Renderer::DrawFrame(); // the first frame also warms up the shaders
    Renderer::DrawFrame();
    // Taken from the second frame, so that the extra work of the first is not counted.
    const int callsForThree = Renderer::GetFrameStats().drawCalls;

    for (int extra = 0; extra < 300; ++extra) {
        ModelRenderer& ball = AddBall(R"(position="0 0 8")");
        // Thirty of the 300 flash, mixed in among plain ones, so a flash that ran over to the next
        // instance would show.
        if (extra % 10 == 0) flash(ball);
    }
    AddBall(R"(position="0 0 -8")");
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
    EXPECT_EQ(ColorAt({3, 0, 0}), WHITE);
    EXPECT_EQ(ColorAt({-3, 0, 0}), Rgb{});
    EXPECT_EQ(ColorAt({0, 0, -8}), RED);
    // Equal and not merely similar: over 300 more balls of the same model must fit into the draws
    // that three needed.
    EXPECT_EQ(Renderer::GetFrameStats().drawCalls, callsForThree);
}

// Only its paint keeps the facets of the marked gem apart, and where the mark does not show the two look the same.
TEST_F(RendererTest, FacetsThatShareCornersAreLitAsThoseThatDoNot) {
    InstantiateXml(R"(<ModelRenderer name="Gem" model="gem" position="-3 0 0" scale="2"/>)");
    InstantiateXml(R"(<ModelRenderer name="Marked" model="marked_gem" position="3 0 0" scale="2"/>)");
    const Bitmap picture = Renderer::Capture();
    const Int2 centre(glm::round(Vec2(camera.WorldToScreenPoint({-3, 1, 0}))));
    // The distance between the two gems is rounded to whole pixels, so that both are sampled at
    // the same places.
    const Int2 apart(glm::round(Vec2(camera.WorldToScreenPoint({3, 1, 0}))) - Vec2(centre));
    std::set<Rgb> colors;
    for (int y = -15; y <= 15; ++y) {
        for (int x = -15; x <= 15; ++x) {
            const Rgb color = PixelAt(picture, centre + Int2(x, y)),
                      twin = PixelAt(picture, centre + apart + Int2(x, y));
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_NEAR(color[channel], twin[channel], 3) << x << ' ' << y;
            colors.insert(color);
        }
    }
    // Several shades within the square show that facets are in view; over a patch of one colour
    // the comparison would prove nothing.
    EXPECT_GT(colors.size(), 4u);
}

TEST_F(RendererTest, LeanAndLimitedTurnChangeOnlyThePicture) {
    ModelRenderer& ball = AddBall();
    // Held out like this, the ball marks the direction in which the figure is drawn to face.
    ball.Pose("root").offset = {0, 0, 4}; // held out in front
    ball.leans = false;
    EXPECT_EQ(ColorAt({0, 0, 4}), RED);

    ball.turnLimit = 45;
    EXPECT_EQ(ColorAt({0, 0, -4}), RED) << "heading away, it faces the viewer";
    ball.Object().SetForward({1, 0, 0});
    // The viewer stands at a heading of 180, and the limit keeps the drawn figure within 45
    // degrees of it: an object that heads to 90 is drawn at 135. The object's own direction stays
    // as it was set, which the next check confirms.
    EXPECT_EQ(ColorAt(Math::Heading(135) * 4.f), RED);
    EXPECT_NEAR(ball.Object().Forward().x, 1, 1e-5);

    ball.Pose("root").offset = {0, 9, 0};
    EXPECT_EQ(ColorAt({0, 9, 0}), RED);
    ball.leans = true;
    // Leaning tips the figure by 15 degrees about the x axis. At a height of 9 that moves the ball
    // about 14 pixels up the picture, more than its radius of 10, so the old place is empty.
    EXPECT_EQ(ColorAt({0, 9, 0}), GROUND);
    EXPECT_EQ(ColorAt(Math::AngleAxis(15, Math::RIGHT) * Vec3(0, 9, 0)), RED);
}

TEST_F(RendererTest, AProminentFigureAndItsHaloShowOverWhatStandsInFront) {
    ModelRenderer& hero = AddBall(R"(halo="0.8")");
    // The large black ball lies on the line of sight to the hero, towards the camera, and hides it
    // whole.
    AddBall(R"(position="0 3 -3" scale="3" color="#000000")");
    EXPECT_EQ(ColorAt({0, 0, 0}), Rgb{});

    hero.prominence = 14;
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
    // At 1.5 the point is outside the ball's radius of 1 but within its halo.
    EXPECT_EQ(ColorAt({1.5f, 0, 0}), WHITE);
}

TEST_F(RendererTest, AFigureInFrontShowsOverTheEffectsAndFaintlyThroughAFigureThatCoversIt) {
    ModelRenderer& hero = AddBall();
    SceneObject& effect =
        InstantiateXml(R"(<Sprite name="Effect" shape="square" color="#00ff00" size="0.5" stage="TOP"/>)");
    EXPECT_EQ(ColorAt({0, 0, 0}), (Rgb{0, 255, 0}));
    hero.front = true;
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);

    effect.Destroy();
    // A destroyed object goes with the next frame, so one has to pass before the effect is out of
    // the picture.
    Step();
    AddBall(R"(position="0 3 -3" scale="3" color="#000000")");
    const Rgb ghost = ColorAt({0, 0, 0});
    // The bounds ask for a mixture: neither the black of the ball in front nor the full red of the
    // hero.
    EXPECT_GT(ghost[0], 60);
    EXPECT_LT(ghost[0], 200);
    EXPECT_EQ(ghost[1], 0);
    hero.front = false;
    EXPECT_EQ(ColorAt({0, 0, 0}), Rgb{});
}

// Its halo is drawn in front once, unless a figure that lets it through stands before it.
TEST_F(RendererTest, TheHaloOfAFigureInFrontShowsThroughATranslucentFigureBeforeIt) {
    AddBall(R"(halo="0.8")").front = true;
    Renderer::DrawFrame(); // the first frame also draws in every manner once
    Renderer::DrawFrame();
    const int callsAlone = Renderer::GetFrameStats().drawCalls;
    EXPECT_EQ(ColorAt({1.5f, 0, 0}), WHITE);

    AddBall(R"(position="1.5 2.1 -2.1" color="#00000080")"); // on the line of sight, nearer
    const Rgb seen = ColorAt({1.5f, 0, 0});
    EXPECT_EQ(seen[0], seen[2]) << "white, not the ground, under the dark glass";
    // The glass is black at an alpha of 80 in hexadecimal, about one half, so the white halo comes
    // through at about 127. Without the halo behind it, the blue of the ground would make the last
    // channel differ from the first.
    EXPECT_GT(seen[0], 100);
    EXPECT_LT(seen[0], 160);
    EXPECT_EQ(Renderer::GetFrameStats().drawCalls, callsAlone + 2); // the glass, and the halo among the others
}

TEST_F(RendererTest, AGroundWarningCoversTheEffectsButNotTheFigureInFrontThatStandsInIt) {
    AddBall().front = true;
    InstantiateXml(R"(<Sprite name="Effect" shape="square" color="#00ff00" size="5" stage="TOP"/>)");
    InstantiateXml(R"(<Sprite name="Warning" shape="square" color="#ffffff" size="5" stage="WARNING"/>)");
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
    // At 2 the point is outside the ball but within both squares, which reach 2.5 from the middle,
    // so here the warning is seen against the effect.
    EXPECT_EQ(ColorAt({2, 0, 0}), WHITE);
}

TEST_F(RendererTest, DissolvingTakesAModelAwayByDegrees) {
    Material& material = *AddBall().OwnMaterial();
    int left = INT32_MAX;
    for (const float amount : {0.f, 0.3f, 0.5f, 0.99f}) {
        material.dissolve = amount;
        // The exchange stores the new count and hands back the one before, so each amount must
        // leave fewer red pixels than the last. The first round is compared with the largest
        // integer and passes.
        const int before = std::exchange(left, Count(Renderer::Capture(), RED));
        EXPECT_LT(left, before) << amount;
    }
    EXPECT_EQ(left, 0);
}

TEST_F(RendererTest, OnlyWhatIsEnabledAndInRangeIsDrawn) {
    ModelRenderer &first = AddBall(), &second = AddBall(R"(position="3 0 0")");
    // Five changes, an odd number, leave the first ball disabled; a renderer entered twice or left
    // behind on the way would still be drawn.
    for (int cycle = 0; cycle < 5; ++cycle) first.SetEnabled(!first.IsEnabled());
    EXPECT_EQ(ColorAt({0, 0, 0}), GROUND);
    EXPECT_EQ(ColorAt({3, 0, 0}), RED);

    first.SetEnabled(true);
    second.Object().Destroy();
    Step();
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
    EXPECT_EQ(ColorAt({3, 0, 0}), GROUND);

    // The camera is about 42 units from the origin, so with its range cut to 1 the ball lies
    // beyond it and costs no draw call.
    camera.farClip = 1;
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::GetFrameStats().drawCalls, 0);
}

TEST_F(RendererTest, AStackedOverlayShowsItsLayersOverTheBaseCamera) {
    AddBall();
    AddBall(R"(layer="Enemy" color="#000000" position="0 -5 5")"); // straight behind the first
    // The base camera shows only the default layer, so the black ball appears through the overlay
    // alone. Being behind the red one it would lose by depth; it shows because the overlay draws
    // over the finished picture.
    Camera& overlay = AddCamera(R"(overlay="true" layers="Enemy")");
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
    camera.stack = {overlay};
    EXPECT_EQ(ColorAt({0, 0, 0}), Rgb{});
    EXPECT_EQ(ColorAt({3, 0, 0}), GROUND);
    overlay.SetEnabled(false);
    EXPECT_EQ(ColorAt({0, 0, 0}), RED);
}

TEST_F(RendererTest, ACameraWithATextureDrawsThereOnAClearGround) {
    AddBall(R"(layer="Enemy")");
    Camera& preview = AddCamera(R"(textureSize="50 50" layers="Enemy")");
    // This check also draws the frame that fills the texture, so it has to come before the reading
    // below. The ball is on a layer that the main camera does not show.
    EXPECT_EQ(ColorAt({0, 0, 0}), GROUND);
    const Bitmap texture = host.Graphics().Read(preview.TextureTarget(host.Graphics()));
    EXPECT_EQ(PixelAt(texture, {texture.width / 2, texture.height / 2}), RED);
    // The alpha of the first pixel, in a corner that the ball does not reach, is 0: the texture is
    // clear where nothing is drawn.
    EXPECT_EQ(texture.pixels[3], 0);
}

TEST_F(RendererTest, APostPassChangesItsCamerasPicture) {
    AddBall();
    camera.postPass = {"grayscale", {{"_bwBlend", 1}}};
    const Rgb color = ColorAt({0, 0, 0});
    EXPECT_THAT(color, testing::Each(color[0]));
    // Red alone carries a weight of about 0.3 in the brightness: 0.3 * 255 is 76.5.
    EXPECT_NEAR(color[0], 77, 1);
}

} // namespace

// Frames are not waited for one by one, yet each is timed once it is drawn, and a picture read back is whole.
TEST_F(RendererTest, FramesAreTimedWithoutWaitingForEach) {
    AddBall(R"(position="3 0 10")");
    EXPECT_EQ(Renderer::GetFrameStats().gpuMilliseconds, 0);
    // The time of a frame is known only after the graphics unit is done with it, so several are
    // drawn to let an earlier one report.
    for (int frame = 0; frame < 4; ++frame) Renderer::DrawFrame();
    EXPECT_GT(Renderer::GetFrameStats().gpuMilliseconds, 0);
    EXPECT_GT(Renderer::GetFrameStats().drawCalls, 0);
    EXPECT_EQ(ColorAt({3, 0, 10}), RED);
}
