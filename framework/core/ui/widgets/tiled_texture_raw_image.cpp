/*
 * Fits the width of the image's uvRect to the shape of its rect on each enable or call.
 */
#include "framework/core/ui/widgets/tiled_texture_raw_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(TiledTextureRawImage);

namespace {
constexpr float TILE_ASPECT = 2;
}

void TiledTextureRawImage::SizeToParent() {
    Image& image = Object().Get<Image>();
    const Vec2 size = image.GetRectTransform().GetSize();
    if (size.y <= 0) return;
    const Rect uv = image.uvRect.value_or(Rect{{0, 0}, {1, 1}});
    // Origin and height stay: 200 by 50 with a UV height of 1 gives width 200 / 50 / 2 = 2, so two
    // tiles.
    image.uvRect = Rect::FromSize(uv.min, {size.x / size.y / TILE_ASPECT * uv.Height(), uv.Height()});
}
