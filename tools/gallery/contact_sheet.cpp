/*
 * Collects labelled pictures as cells of equal size and saves them as pages of a grid. The
 * constructor sets the screen to the size of an enlarged cell, and each Add captures that screen,
 * averages it down and keeps the result. Save lays the cells out row by row in the order they were
 * added and starts a new page when one is full. The helpers work on bitmaps of four bytes a pixel,
 * stored row after row.
 */
#include "tools/gallery/contact_sheet.h"

#include "engine/render/drawable.h"
#include "engine/render/render_view.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/paint/canvas_pass.h"
#include "engine/ui/text/text_layout.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace {

constexpr int CHANNELS = 4;
constexpr int PAGE_HEIGHT = 1400;
constexpr float LABEL_HEIGHT = 24;
constexpr TextFormat LABEL_FORMAT{.size = 16, .minSize = 8, .richText = false};

class Label final : public Drawable {
public:
    void SubmitToScreen(RenderView& view) override {
        Painter& painter = view.Pass<CanvasPass>().GetPainter(view);
        const Painter::Scope scope(painter);
        painter.Scale(Vec2(scale));
        // The painter is scaled up, so the area is given in the cell's own pixels: a target 400
        // wide at a scale of 2 leaves 200. After shrinking, the label is LABEL_HEIGHT high
        // whatever the oversampling.
        const Vec2 area(static_cast<float>(view.target.Width()) / scale, LABEL_HEIGHT);
        painter.DrawText(TextLayout::Make(text, LABEL_FORMAT, area), {0, 0}, Color::WHITE, {.outline = 0.12f});
    }

    std::string text;
    float scale = 1;
};

Bitmap Blank(Int2 size) {
    return {size.x, size.y, std::vector<std::uint8_t>(std::size_t{CHANNELS} * size.x * size.y)};
}

// The index of the pixel's first byte: in a picture 10 wide, pixel (3, 2) starts at (2 * 10 + 3) *
// 4 = 92. The pixel must lie inside the picture.
std::size_t Offset(const Bitmap& picture, Int2 pixel) {
    return (static_cast<std::size_t>(pixel.y) * picture.width + pixel.x) * CHANNELS;
}

Bitmap Shrink(const Bitmap& picture, int factor) {
    Bitmap small = Blank(Int2(picture.width, picture.height) / factor);
    // Goes byte by byte, not pixel by pixel. With a factor of 2 and a result 10 wide, byte 13 is
    // channel 1 of pixel (3, 0), the average of that channel over the four pixels from (6, 0).
    for (int index = 0; index < std::ssize(small.pixels); ++index) {
        const Int2 corner = Int2(index / CHANNELS % small.width, index / CHANNELS / small.width) * factor;
        int sum = 0;
        for (int sample = 0; sample < factor * factor; ++sample)
            sum += picture.pixels[Offset(picture, corner + Int2(sample % factor, sample / factor)) + index % CHANNELS];
        small.pixels[index] = static_cast<std::uint8_t>(sum / (factor * factor));
    }
    return small;
}

// Each pixel is the average of those it covers.
Bitmap Fit(const Bitmap& picture, Int2 size) {
    Bitmap fitted = Blank(size);
    const Vec2 step = Vec2(picture.width, picture.height) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // At least one pixel is covered, so the count below is never 0. Shrinking 300 columns
            // to 100, column 1 averages 3 to 5; enlarging 100 to 300, it repeats column 0.
            const Int2 low(Vec2(x, y) * step), high = glm::max(Int2(Vec2(x + 1, y + 1) * step), low + 1);
            std::array<int, CHANNELS> sum{};
            for (int row = low.y; row < high.y; ++row)
                for (int column = low.x; column < high.x; ++column)
                    for (int channel = 0; channel < CHANNELS; ++channel)
                        sum[channel] += picture.pixels[Offset(picture, {column, row}) + channel];
            const int count = (high.x - low.x) * (high.y - low.y);
            for (int channel = 0; channel < CHANNELS; ++channel)
                fitted.pixels[Offset(fitted, {x, y}) + channel] = static_cast<std::uint8_t>(sum[channel] / count);
        }
    }
    return fitted;
}

// Copies a row at a time, since the two widths differ. The page's pixels are replaced, alpha
// included, not blended, and the cell has to fit at that corner.
void Paste(const Bitmap& cell, Bitmap& page, Int2 corner) {
    for (int row = 0; row < cell.height; ++row)
        std::copy_n(&cell.pixels[Offset(cell, {0, row})], cell.width * CHANNELS,
                    &page.pixels[Offset(page, corner + Int2(0, row))]);
}

} // namespace

ContactSheet::ContactSheet(Gallery& gallery, std::string name, Int2 cellSize, int columns, int oversampling)
    : gallery(gallery), name(std::move(name)), cellSize(cellSize), columns(columns), oversampling(oversampling) {
    gallery.SetScreenSize(cellSize * oversampling);
}

void ContactSheet::Add(std::string_view text) {
    SceneObject& object = SceneObject::Create("Label");
    Label& label = object.Add<Label>();
    label.text = text;
    label.scale = static_cast<float>(oversampling);
    cells.push_back(Shrink(Renderer::Capture(), oversampling));
    // The label is there for this one capture and must be gone before the next, or its text would
    // show in that cell too.
    object.SetActive(false);
    object.Destroy();
}

void ContactSheet::Add(std::string_view label, const Bitmap& picture) {
    // Makes the cell that cells.back() then refers to, with the label already drawn on the
    // captured screen.
    Add(label);
    const Int2 room(cellSize.x, cellSize.y - static_cast<int>(LABEL_HEIGHT));
    // The smaller ratio keeps the proportions and fits both ways: in a room of 200 x 200, a
    // picture of 400 x 100 is scaled by 0.5 to 200 x 50. A very thin one still keeps a side of 1.
    const float scale = std::min(float(room.x) / float(picture.width), float(room.y) / float(picture.height));
    const Int2 size = glm::max(Int2(Vec2(picture.width, picture.height) * scale), 1);
    Paste(Fit(picture, size), cells.back(), {(room.x - size.x) / 2, 0}); // the label lies along the bottom
}

void ContactSheet::Save() const {
    // Cells 200 high give 7 rows a page, so 5 columns make 35 cells. A cell higher than
    // PAGE_HEIGHT still gets a row. Without cells, nothing is saved.
    const int perPage = columns * std::max(PAGE_HEIGHT / cellSize.y, 1), total = static_cast<int>(cells.size());
    for (int first = 0; first < total; first += perPage) {
        const int count = std::min(perPage, total - first);
        // The last page is cut to what it holds: 8 cells in 5 columns need (8 + 4) / 5 = 2 rows,
        // and 3 cells a page just 3 wide.
        Bitmap page = Blank(cellSize * Int2(std::min(columns, count), (count + columns - 1) / columns));
        for (int index = 0; index < count; ++index)
            Paste(cells[first + index], page, cellSize * Int2(index % columns, index / columns));
        // The first page has the plain name and the next ones end in -2, -3 and so on.
        gallery.SavePicture(first == 0 ? name : fmt::format("{}-{}", name, first / perPage + 1), page);
    }
}
