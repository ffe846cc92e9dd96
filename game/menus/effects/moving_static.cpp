/*
 * Slides the Image's uvRect along y with an endless tween that adds each lap to the last, keeping
 * x and size.
 */
#include "game/menus/effects/moving_static.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "framework/core/ui/ui.h"

REGISTER_COMPONENT(MovingStatic);

namespace {

constexpr float LAP_DURATION = 5; // real seconds, at speed 1

} // namespace

void MovingStatic::Describe(Fields& fields) {
    fields("speed", speed);
    // Speed divides the lap time: 2 gives 2.5 seconds.
    fields.Check(speed > 0, "the speed must be positive");
}

void MovingStatic::Start() {
    Image& image = Object().Get<Image>();
    const Rect first = image.uvRect.value_or(Rect{{0, 0}, {1, 1}});
    const auto scroll = [&image, first](float y) {
        // The tween runs on while the image is inactive; only the write is skipped.
        if (Ui::IsActive(image.Object())) image.uvRect = Rect::FromSize({first.min.x, y}, first.Size());
    };
    Tween::Value(*this, first.min.y, 1.0f, LAP_DURATION / speed, scroll).Linear().Incremental().Forever().RealTime();
}
