/*
 * Draws a camera's texture or an icon into the graphic's rectangle. PaintContent picks the first
 * mode that applies: camera, sliced icon, repeated icon through a UV rectangle, then a single
 * icon, stretched or in proportion. The setters look icons and palettes up by name and keep
 * pointers to them.
 */
#include "engine/ui/image.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/skin/icon.h"
#include "engine/ui/skin/palette.h"

#include <array>

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("icon", icon);
    fields("palette", palette);
    fields("camera", camera);
    fields("stretch", stretch);
    fields("silhouette", silhouette);
    fields("slice", slice);
    fields("sliceScale", sliceScale);
    // Data gives x, y, width and height. Without the field uvRect keeps its state, and an unset
    // one means no repeating.
    if (Vec4 uv{}; fields("uvRect", uv)) uvRect = Rect::FromSize({uv.x, uv.y}, {uv.z, uv.w});
}

void Image::SetIcon(std::string_view name) {
    icon = name.empty() ? nullptr : &Icon::Get(name);
}

std::string_view Image::GetIcon() const {
    return icon ? icon->name : std::string_view();
}

void Image::SetPalette(std::string_view name) {
    palette = name.empty() ? nullptr : &Palette::Get(name);
}

void Image::SetCamera(Ref<Camera> source) {
    camera = std::move(source);
}

float Image::GetPreferredWidth() const {
    return icon ? icon->size.x : 0;
}

float Image::GetPreferredHeight(float) const {
    return icon ? icon->size.y : 0;
}

void Image::PaintContent(Painter& painter, Rect rect) const {
    if (rect.Width() <= 0 || rect.Height() <= 0 || !painter.Sees(rect)) return;
    // A camera hides the icon even while it has no texture; then nothing is drawn.
    if (camera) {
        if (const GpuTexture* texture = camera->Texture()) painter.DrawTexture(*texture, rect, GetColor());
        return;
    }
    if (!icon) return;
    if (slice > 0) return PaintSliced(painter, rect);
    if (uvRect) {
        // The size that one whole icon takes up: a UV width of 2 in a rectangle 100 wide gives
        // tiles 50 wide. The absolute value allows for negative UV sizes, and the lower bound
        // prevents a division by zero.
        const Vec2 tile = rect.Size() / glm::max(glm::abs(uvRect->Size()), 0.01f);
        return painter.DrawIcon({icon, palette, tile, true, silhouette}, rect, GetColor(), *uvRect);
    }
    const Vec2 ratios = rect.Size() / icon->size;
    // The smaller ratio makes the icon fit both ways. An icon of 100 x 50 in 200 x 200 has ratios
    // 2 and 4, so it is drawn at 200 x 100.
    const Vec2 size = stretch ? rect.Size() : icon->size * std::min(ratios.x, ratios.y);
    painter.DrawIcon({icon, palette, size, false, silhouette}, Rect::FromSize(rect.Center() - size / 2.0f, size),
                     GetColor());
}

void Image::PaintSliced(Painter& painter, Rect rect) const {
    // Opposite borders may not overlap, so each takes at most half the rectangle: a border of 20
    // in a width of 30 becomes 15. The UV border stays as it was, so the corner is squeezed, not
    // cropped.
    const Vec2 border = glm::min(Vec2(slice * sliceScale), rect.Size() / 2.0f), uvBorder = slice / icon->size;
    const std::array lines{rect.min, rect.min + border, rect.max - border, rect.max};
    const std::array uvLines{Vec2(0), uvBorder, 1.0f - uvBorder, Vec2(1)};
    const IconBrush brush{icon, palette, icon->size * sliceScale, false, silhouette};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // The same indices into both grids pair each part of the rectangle with its part of
            // the icon.
            const auto cell = [&](const std::array<Vec2, 4>& grid) {
                return Rect{{grid[column].x, grid[row].y}, {grid[column + 1].x, grid[row + 1].y}};
            };
            painter.DrawIcon(brush, cell(lines), GetColor(), cell(uvLines));
        }
    }
}
