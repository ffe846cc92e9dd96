/*
 * Lets a multiplier and a modifier share one field: sliceScale is 1 / (multiplier * applied
 * scale). The free functions factor the modifier out, so that changing one leaves the other
 * intact.
 */
#include "framework/core/ui/widgets/image_ppu_modifier.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ImagePpuModifier);

namespace {

float DensityOf(const Image& image) {
    const auto* modifier = image.Object().Find<ImagePpuModifier>();
    return modifier ? modifier->GetAppliedScale() : 1;
}

} // namespace

float GetImagePpuMultiplier(const Image& image) {
    return 1 / (image.sliceScale * DensityOf(image));
}

void SetImagePpuMultiplier(Image& image, float multiplier) {
    image.sliceScale = 1 / (multiplier * DensityOf(image));
}

void ImagePpuModifier::Describe(Fields& fields) {
    fields("ppuScale", ppuScale);
    fields.Check(ppuScale > 0, "ppuScale must be positive");
}

void ImagePpuModifier::SetPpuScale(float scale) {
    ppuScale = scale;
    UpdateSprite();
}

void ImagePpuModifier::Apply(float scale) {
    // Applies only the ratio of old to new, so repeating a scale changes nothing: 1 to 2 halves
    // sliceScale, and back to 1 doubles it. The scale must not be 0.
    Object().Get<Image>().sliceScale *= appliedScale / scale;
    appliedScale = scale;
}
