/*
 * A drawable that leaves is replaced by null, so the slot numbers kept in the others stay right
 * until the gaps are closed and the slots renumbered.
 */
#include "engine/render/draw_list.h"

#include "engine/core/app_static.h"
#include "engine/render/drawable.h"

namespace {

AppStatic<DrawList> current;

} // namespace

DrawList& DrawList::Current() {
    return *current;
}

void DrawList::Add(Drawable& drawable) {
    // Ten entries with six gaps shrink to four before the new one joins, so gaps cannot pile up
    // between calls of All.
    if (gaps > drawables.size() / 2) CloseGaps();
    drawable.drawListSlot = static_cast<int>(drawables.size());
    drawables.emplace_back(drawable);
}

void DrawList::Remove(Drawable& drawable) {
    if (drawable.drawListSlot < 0) return;
    drawables[std::exchange(drawable.drawListSlot, -1)] = nullptr;
    ++gaps;
}

const std::vector<Ref<Drawable>>& DrawList::All() {
    CloseGaps();
    return drawables;
}

void DrawList::CloseGaps() {
    if (std::erase(drawables, nullptr) == 0) return;
    for (int slot = 0; slot < std::ssize(drawables); ++slot) drawables[slot]->drawListSlot = slot;
    gaps = 0;
}
