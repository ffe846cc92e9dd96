/*
 * Converts between roundness and pixels per unit, and writes the result to the image as a
 * multiplier. The base class decides when UpdateSprite runs, and SetRoundness forces it.
 */
#include "framework/core/ui/widgets/rounded_image.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/ui/widgets/image_ppu_modifier.h"

REGISTER_COMPONENT(RoundedImage);

namespace {

constexpr float MIN_DIVISOR = 0.001f;
constexpr float MIN_PPU = 0.0001f;

// The pixels per unit at which two corners fill a side.
float PillPpu(float side) {
    // A side of 50 gives 100 / 50 * 200 = 400, at which the radius of 100 pixels is drawn 25 units
    // long, half the side.
    return SOURCE_PPU / std::max(side, MIN_DIVISOR) * (2 * SOURCE_PPU);
}

} // namespace

float RoundedImage::GetPpuMultiplier(float roundness, float minDimensions) {
    // On that side, roundness 0.5 gives 800 pixels per unit, so a multiplier of 8. Roundness 0
    // counts as 0.001, which makes the corners tiny.
    return std::max(1 / std::max(roundness, MIN_DIVISOR) * PillPpu(minDimensions), MIN_PPU) / SOURCE_PPU;
}

float RoundedImage::GetRoundnessFromPpu(float ppu, float minDimensions) {
    if (ppu < MIN_PPU) return 1;
    // A density below the pill's would give more than 1, hence the clamp.
    return Math::Clamp01(1 / std::max(ppu / PillPpu(minDimensions), MIN_DIVISOR));
}

void RoundedImage::Describe(Fields& fields) {
    fields("roundness", roundness);
}

void RoundedImage::SetRoundness(float value) {
    roundness = value;
    ForceUpdate();
}

float RoundedImage::GetRoundnessFromPpu(float ppu) const {
    return GetRoundnessFromPpu(ppu, GetMinDimensions(Object().Get<RectTransform>()));
}

void RoundedImage::UpdateSprite() {
    Image& image = Object().Get<Image>();
    SetImagePpuMultiplier(image, GetPpuMultiplier(roundness, GetMinDimensions(image.GetRectTransform())));
}
