/*
 * Scales the pixels-per-unit multiplier of its own image from the target's, by the ratio of their
 * minimum dimensions.
 */
#include "framework/core/ui/widgets/rounded_outline.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/core/ui/widgets/image_ppu_modifier.h"

REGISTER_COMPONENT(RoundedOutline);

void RoundedOutline::Describe(Fields& fields) {
    fields.Bind("target", target);
}

void RoundedOutline::UpdateSprite() {
    Image& image = Object().Get<Image>();
    const float ratio = GetMinDimensions(target->GetRectTransform()) / GetMinDimensions(image.GetRectTransform());
    // A target of 100 with multiplier 1.2 and an outline of 120 give 1.0.
    SetImagePpuMultiplier(image, std::max(ratio * GetImagePpuMultiplier(*target), 0.0001f));
}
