/*
 * Checks the texture coordinates of an outlined image and the restart of running text effects.
 */
#include "game/menus/effects/outlined_image.h"
#include "game/menus/effects/ui_effect_manager.h"
#include "tests/game/menus/menu_test.h"

namespace {

using UiEffects = MenuTest;

TEST(OutlinedImageTest, EachAxisIsMeasuredAgainstItsOwnSideOfTheTexture) {
    // Min is 64/256 and 16/64; max is 128/256 and 48/64.
    const Rect uvs = OutlinedImage::getUVs(Rect::FromSize({64, 16}, {64, 32}), {256, 64});
    EXPECT_EQ(uvs.min, Vec2(0.25f, 0.25f));
    EXPECT_EQ(uvs.max, Vec2(0.5f, 0.75f));
}

TEST_F(UiEffects, ASecondPunchOrCountReplacesTheFirst) {
    UiEffectManager& effects = UiEffectManager::Instance();
    Text& text = Menu("Menus/EvolveMenu/StatsScreen/Texts/HP/Main").Get<Text>();
    std::int64_t value = 5000;
    effects.PunchScale(text.Object());
    effects.AnimateCountText(
        text, 0, [] { return 7; }, 2);
    RunFor(0.1);
    effects.PunchScale(text.Object());
    effects.AnimateCountText(
        text, 1200, [&value] { return value; }, 0.5f, "+", "!");
    RunFor(0.2);
    // Changed while the second count runs, which reads its target again: the text ends at 15K, not
    // 5K.
    value = 15000;
    RunFor(0.5);
    EXPECT_EQ(text.GetText(), "+15K!");
    EXPECT_EQ(text.Object().LocalScale(), Vec3(1));
}

} // namespace
