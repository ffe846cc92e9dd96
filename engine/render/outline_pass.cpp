#include "engine/render/outline_pass.h"

#include "engine/render/camera.h"
#include "engine/render/render_view.h"
#include "engine/render/renderer.h"

namespace {

constexpr float EDGE_DEPTH = 0.34f;  // world units by which a neighbour must be nearer
constexpr float NARROW_WIDTH = 2.5f; // pixels up to which one ring of taps will do
constexpr float CELL_PIXELS = 16;

Vec2 TargetSize(const RenderView& view) {
    return {view.target.Width(), view.target.Height()};
}

// In pixels of the target.
float LineWidth(const RenderView& view) {
    return Renderer::GetOutlineWidth() * TargetSize(view).y / view.camera->PixelSize().y;
}

} // namespace

bool OutlinePass::Mark(const RenderView& view, Rect area) {
    // Each figure marks its cells, so what holds for the whole view is worked out at the first.
    if (marked.empty()) {
        targetSize = TargetSize(view);
        cellCount = glm::ceil(targetSize / CELL_PIXELS);
        marked.resize(static_cast<std::size_t>(cellCount.x) * cellCount.y);
        margin = std::max(LineWidth(view), NARROW_WIDTH);
    }
    const auto inCells = [&](Vec2 point, float shift) {
        return ((point / view.halfSize + 1.f) * targetSize / 2.f + shift) / CELL_PIXELS;
    };
    const Vec2 first = glm::max(glm::floor(inCells(area.min, -margin)), 0.f);
    const Vec2 end = glm::min(glm::ceil(inCells(area.max, margin)), Vec2(cellCount));
    if (!(first.x < end.x && first.y < end.y)) return false;
    for (int row = int(first.y); row < int(end.y); ++row)
        std::fill_n(marked.begin() + row * cellCount.x + int(first.x), int(end.x - first.x), true);
    return true;
}

void OutlinePass::Draw(RenderStage stage, RenderView& view) {
    if (stage != RenderStage::OUTLINE || marked.empty() || Renderer::GetOutlineWidth() <= 0) return;
    const float width = LineWidth(view);
    const Vec2 pixelSize = 1.f / TargetSize(view);
    const float depthStep = EDGE_DEPTH / (view.farClip - view.nearClip);
    CoverMarkedCells(2 * CELL_PIXELS * pixelSize);
    vertices->Write(corners);
    view.Draw({.shader = &view.Shader("outline", width > NARROW_WIDTH ? "WIDE" : ""),
               .vertices = vertices.get(),
               .count = static_cast<int>(corners.size()),
               .textures = {&view.target.Depths()}},
              {{"pixelSize", pixelSize}, {"width", width}, {"depthStep", depthStep}});
}

// One quad for each unbroken stretch of a row, taller where the rows above have the very same stretch. A software
// renderer sorts every triangle into each tile of the picture that it touches, so fewer and taller quads cost less.
void OutlinePass::CoverMarkedCells(Vec2 cellSize) {
    corners.clear();
    stretches.clear();
    const auto cover = [&](const Stretch& stretch, int endRow) {
        const Vec2 low = Vec2(stretch.from, stretch.firstRow) * cellSize - 1.f,
                   high = Vec2(stretch.end, endRow) * cellSize - 1.f;
        corners.insert(corners.end(), {low, {high.x, low.y}, high, low, high, {low.x, high.y}});
    };
    for (int row = 0; row <= cellCount.y; ++row) {
        rowStretches.clear();
        const auto begin = marked.begin() + row * cellCount.x, end = row < cellCount.y ? begin + cellCount.x : begin;
        for (auto from = std::find(begin, end, true); from != end;) {
            const auto to = std::find(from, end, false);
            rowStretches.push_back({int(from - begin), int(to - begin), row});
            from = std::find(to, end, true);
        }
        // Both lists run from left to right.
        auto below = stretches.begin();
        for (Stretch& stretch : rowStretches) {
            for (; below != stretches.end() && below->from < stretch.from; ++below) cover(*below, row);
            if (below == stretches.end() || below->from != stretch.from || below->end != stretch.end) continue;
            stretch.firstRow = below->firstRow;
            ++below;
        }
        for (; below != stretches.end(); ++below) cover(*below, row);
        std::swap(stretches, rowStretches);
    }
}
