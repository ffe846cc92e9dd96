/*
 * Sizes the layers of a button from its thicknesses, then gives each sliced image the
 * pixels-per-unit multiplier that makes its corners match. The layout has to come first, because
 * the multipliers depend on the sizes it produces.
 */
#include "framework/common_ui/default_ui_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/widgets/image_ppu_modifier.h"
#include "framework/core/ui/widgets/rounded_image.h"

REGISTER_COMPONENT(DefaultUiButton);

void DefaultUiButton::UpdateRoundness(Image& baseImage, const RectTransform& target, float targetMultiplier) {
    // With a target of 100 and an image of 80, the ratio is 1.25, so a multiplier of 2 becomes
    // 2.5. The lower bound keeps the result above zero.
    const float ratio = GetMinDimensions(target) / GetMinDimensions(baseImage.GetRectTransform());
    SetImagePpuMultiplier(baseImage, std::max(0.001f, ratio * targetMultiplier));
}

void DefaultUiButton::Describe(Fields& fields) {
    fields("roundness", roundness);
    fields("innerStrokeThickness", innerStrokeThickness);
    fields("bevelThickness", bevelThickness);
}

void DefaultUiButton::UpdateImages() {
    const RectTransform& button = Object().Get<RectTransform>();
    Image& stroke = Object().Get<Image>("TopStroke");
    Image& face = Object().Get<Image>("TopStroke/Top");
    // With the defaults the stroke starts 9 units above the button's bottom edge, and the face
    // lies 5 units inside the stroke on every side.
    stroke.GetRectTransform().SetOffsetMin({0, bevelThickness});
    stroke.GetRectTransform().SetOffsetMax({0, 0});
    face.GetRectTransform().SetOffsetMin(Vec2(innerStrokeThickness));
    face.GetRectTransform().SetOffsetMax(Vec2(-innerStrokeThickness));

    const float multiplier = RoundedImage::GetPpuMultiplier(roundness, GetMinDimensions(button));
    SetImagePpuMultiplier(Object().Get<Image>("Bevel"), multiplier);
    SetImagePpuMultiplier(stroke, multiplier);
    // The outline is matched to the button, but the face to the stroke that surrounds it, whose
    // size differs from the button's by the bevel.
    UpdateRoundness(Object().Get<Image>("Outline"), button, multiplier);
    UpdateRoundness(face, stroke.GetRectTransform(), multiplier);
}

float DefaultUiButton::GetRoundnessFromPpu(float ppu) const {
    return RoundedImage::GetRoundnessFromPpu(ppu, GetMinDimensions(Object().Get<RectTransform>()));
}
