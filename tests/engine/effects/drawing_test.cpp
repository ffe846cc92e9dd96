/*
 * Draws sprites, beams and floors with a real camera and checks the outcome either by the colour
 * at a point of the world or by the number of draw calls. ColorAt captures a new frame each time,
 * so a change to the scene shows in the next reading. The draw call tests read the frame
 * statistics straight after the DrawFrame that they are about.
 */
#include "engine/effects/floors/arena_border.h"
#include "engine/effects/floors/floor_material.h"
#include "engine/effects/particles/effect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tests/support/engine_test.h"

class EffectDrawingTest : public EngineTest {
protected:
    // The channels at a point of the world, in a frame drawn now.
    glm::ivec3 ColorAt(Vec3 point) const {
        const Bitmap picture = Renderer::Capture();
        const Int2 pixel(camera.WorldToScreenPoint(point));
        // Screen points count y from the bottom and the bitmap's rows from the top, hence the
        // flip. A pixel takes four bytes. The point must be on screen, or the index leaves the
        // picture.
        const uint8_t* rgb = &picture.pixels[((picture.height - 1 - pixel.y) * picture.width + pixel.x) * 4];
        return {rgb[0], rgb[1], rgb[2]};
    }

    // From 46 up and pitched down by 50 degrees, the view meets the ground 46 / tan(50) = 38.6
    // ahead, so the world's origin is at the centre of the picture.
    const Camera& camera =
        InstantiateXml(R"(<Camera name="Camera" background="#000000" position="0 46 -38.6" rotation="50 0 0"/>)")
            .Get<Camera>();
};

TEST_F(EffectDrawingTest, StagesOrderSpritesAndGlowAddsLight) {
    // Created in the reverse of the order they must be drawn in. Blue added to red gives magenta
    // at the centre; at x = 3 the size 4 squares have ended and the decal shows.
    InstantiateXml(R"(<Sprite name="Light" shape="square" color="#0000ff" size="4" stage="TOP" glow="1"/>)");
    InstantiateXml(R"(<Sprite name="Cover" shape="square" color="#ff0000" size="4"/>)");
    InstantiateXml(R"(<Sprite name="Decal" shape="square" color="#00ff00" size="9" facing="GROUND"/>)");
    EXPECT_EQ(ColorAt({0, 0, 0}), glm::ivec3(255, 0, 255));
    EXPECT_EQ(ColorAt({3, 0, 0}), glm::ivec3(0, 255, 0));
}

TEST_F(EffectDrawingTest, AClearingThinsTheTopEffectsAroundItAndNothingElse) {
    InstantiateXml(R"(<Sprite name="Near" shape="square" color="#00ff00" size="2" stage="TOP"/>)");
    InstantiateXml(R"(<Sprite name="Far" shape="square" color="#00ff00" size="2" stage="TOP" position="8 0 0"/>)");
    InstantiateXml(
        R"(<Sprite name="Shot" shape="square" color="#ff0000" size="2" stage="TOPMOST" position="0 0 -3"/>)");
    InstantiateXml(R"(<EffectClearing name="Hero" inner="1.5" outer="4" least="0.3"/>)");
    // Within the inner radius the least opacity holds: 0.3 * 255 is about 77. The shot lies inside
    // the outer radius too, but its stage is TOPMOST.
    EXPECT_NEAR(ColorAt({0, 0, 0}).g, 77, 3);
    EXPECT_EQ(ColorAt({8, 0, 0}).g, 255);
    EXPECT_EQ(ColorAt({0, 0, -3}).r, 255);
}

// A glow is drawn on a smaller square than its size, without its faint rim, and keeps its shape within.
TEST_F(EffectDrawingTest, AGlowFadesOutWithinItsSize) {
    InstantiateXml(R"(<Sprite name="Glow" shape="glow" color="#ff0000" size="8" facing="GROUND"/>)");
    EXPECT_GT(ColorAt({0, 0, 0}).r, 200);
    EXPECT_GT(ColorAt({2, 0, 0}).r, 100);
    EXPECT_GT(ColorAt({0, 0, 2.6f}).r, 25);
    EXPECT_EQ(ColorAt({3.4f, 0, 0}).r, 0);
    EXPECT_EQ(ColorAt({0, 0, -3.4f}).r, 0);
}

TEST_F(EffectDrawingTest, ABeamShowsOnlyItsWindow) {
    // The beam is 20 long and centred on the origin, so the window from 0.5 to 0.75 covers z from
    // 0 to 5.
    InstantiateXml(R"(<Beam name="Beam" color="#ff0000" scale="1 1 20" start="0.5" end="0.75" flare="0"/>)");
    EXPECT_EQ(ColorAt({0, 0, -2}).r, 0);
    EXPECT_EQ(ColorAt({0, 0, 2}).r, 255);
    EXPECT_EQ(ColorAt({0, 0, 7}).r, 0);
}

TEST_F(EffectDrawingTest, ABorderCoversTheFloorOnlyBeyondItsClosedSides) {
    InstantiateXml(R"(<FloorTile name="Floor" material="desert" scale="200"/>)");
    const glm::ivec3 inside = ColorAt({0, 0, 20});
    const glm::ivec3 outside = ColorAt({8, 0, 20});
    // An infinite extent leaves that side open, so z = 20 stays bare floor while x = 8 lies beyond
    // the side at 4.
    SceneObject::Create("Border").Add<ArenaBorder>().Set({4, INFINITY}, "desert", "space");
    EXPECT_EQ(ColorAt({0, 0, 20}), inside);
    EXPECT_LT(ColorAt({8, 0, 20}).r, outside.r / 2);
}

TEST_F(EffectDrawingTest, TheFloorBeyondABorderIsBakedBeforeItComesIntoView) {
    auto& border = SceneObject::Create("Border").Add<ArenaBorder>();
    // At 500 the border is out of view, which leaves this frame to do the baking. Were it put off,
    // the first frame with the border in view would need more draw calls than the next.
    border.Set({500, 500}, "desert", "space");
    Renderer::DrawFrame();

    border.Set({4, 4}, "desert", "space");
    Renderer::DrawFrame();
    const int atFirstSight = Renderer::GetFrameStats().drawCalls;
    Renderer::DrawFrame();
    EXPECT_EQ(atFirstSight, Renderer::GetFrameStats().drawCalls);
}

TEST_F(EffectDrawingTest, AllShippedEffectsAndFloorsLoadAndAllEffectsShareThreeDraws) {
    for (const std::string& name : FloorMaterial::Names())
        EXPECT_FALSE(FloorMaterial::Get(name).layers.empty()) << name;

    Renderer::DrawFrame();
    // The count without effects is taken off below, leaving what the effects add however many
    // there are.
    const int bare = Renderer::GetFrameStats().drawCalls;
    for (const std::string& name : Effect::Names()) InstantiateXml("<ParticleSystem name='P' effect='" + name + "'/>");
    RunFor(0.1);
    Renderer::DrawFrame(); // the first sprites also warm up the shaders
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::GetFrameStats().drawCalls - bare, 3);
}
