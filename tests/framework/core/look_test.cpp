/*
 * Checks what shapes the picture: colour shifts, palettes that recolour materials and the camera,
 * the light mode, and the render scale that follows the GPU's load. The fixture's tests boot
 * managers from XML, raise events or advance frames, and then read the result from the camera,
 * light, material or renderer.
 */
#include "engine/app/time.h"
#include "engine/render/camera.h"
#include "engine/render/key_light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/graphics/dynamic_resolution_manager.h"
#include "framework/core/palettes/color_shift.h"
#include "framework/core/palettes/palette_manager.h"
#include "tests/support/framework_test.h"

namespace {

class LookTest : public FrameworkTest {
protected:
    LookTest() : FrameworkTest({"framework"}) {}
};

TEST(ColorShiftTest, WrapsTheHueAndStopsTheRest) {
    // 0xFF0099 has the hue 0.9; adding 0.3 gives 1.2, which wraps to 0.2, the hue of CCFF00.
    // Saturation and value are clamped instead: 0.5 + 0.9 stops at 1, and 1 - 2 stops at 0.
    const struct {
        uint32_t from;
        ColorShift shift;
        const char* to;
    } cases[] = {
        {0x3366CC, {}, "3366CC"},           {0xFF0099, {0.3f, 0, 0}, "CCFF00"}, {0xFF0000, {-1.0f / 3, 0, 0}, "0000FF"},
        {0x66CC66, {0, 0.9f, 0}, "00CC00"}, {0xFFFFFF, {0, 0, -2}, "000000"},
    };
    for (const auto& [from, shift, to] : cases) EXPECT_EQ(shift.ApplyTo(Color::Hex(from)).ToHex(), to);
}

TEST_F(LookTest, MaterialsAndTheCameraFollowTheActivePalette) {
    const Camera& camera = InstantiateXml(R"(<Camera name="Camera"/>)").Get<Camera>();
    Boot(R"(<PaletteManager cameraBackgroundMaterial="space"/>)");
    EXPECT_EQ(camera.background.ToHex(), "0000FF") << "a group without a valid active palette takes its first";
    PaletteManager::Instance().SetActivePalette("Sky", "Night");
    PaletteManager::Instance().SetActivePalette("Sky", "Noon");
    EXPECT_EQ(camera.background.ToHex(), "000000");

    InstantiateXml(R"(<ModelRenderer name="Wall" material="test-wall">
                        <ColoredElement palette="Base" colorIndex="1" valueOffset="-0.2"/>
                      </ModelRenderer>)");
    // The element recolours the material by the next step. Its offset lowers the value from 1 to
    // 0.8, and 0.8 * 255 = 204, or CC.
    Step();
    EXPECT_EQ(Material::Get("test-wall")->color.ToHex(), "CC0000");
}

TEST_F(LookTest, ForcedVertexLightsReturnToAutomatic) {
    const KeyLight& light = Boot(R"(<LightManager/><KeyLight renderMode="FORCE_VERTEX"/>)").Get<KeyLight>();
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(light.renderMode, KeyLight::RenderMode::AUTO);
}

TEST_F(LookTest, TheResolutionFallsAtOnceToAFloorAndRisesSlowly) {
    host.screen.dpi = 440; // so the floor is 0.5 in a run
    Time::SetFrameCap(60);
    auto& scaler = Boot("<DynamicResolutionManager/>").Get<DynamicResolutionManager>();
    // Feeds made-up GPU times straight to Adapt. At 60 frames a second the budget is about 16.7
    // ms, so 20 and 40 are too slow and 5 leaves room.
    const auto scaleAfter = [&](int frames, double gpuMilliseconds) {
        for (int i = 0; i < frames; ++i) scaler.Adapt(gpuMilliseconds);
        return Renderer::GetBufferScale();
    };
    EventManager::Call<Events::Core::Init>();
    EXPECT_EQ(scaleAfter(10, 40), 1) << "the first second says nothing";
    RunFor(1.1);

    EXPECT_NEAR(scaleAfter(2, 20), 0.9, 1e-3);
    EXPECT_NEAR(scaleAfter(20, 20), 0.5, 1e-3);
    EXPECT_NEAR(scaleAfter(117, 5), 0.5, 1e-3);
    // It takes the 118th quick frame to gain one small step, whereas two slow ones were enough to
    // lose 0.1.
    EXPECT_NEAR(scaleAfter(1, 5), 0.5175, 1e-3);
    scaler.SetState(DynamicResolutionManager::State::UI);
    // The UI state has a higher floor, 260 / 440 or about 0.59, so the scale goes up here although
    // the frames are slow.
    EXPECT_NEAR(scaleAfter(5, 40), 260.0 / 440, 1e-3);
    DynamicResolutionManager::Disable();
    EXPECT_EQ(scaleAfter(5, 40), 1);
}

} // namespace
