/*
 * Init measures every item into `spans`, ordered from the top down, and sizes the content from
 * them. ShowRowsInView then runs on enabling and in each LateUpdate: it searches the spans for the
 * items near the view, parks the other rows under an inactive object and takes rows from there
 * before it instantiates new ones. The `rows` map records which item has which row.
 */
#include "engine/ui/widgets/recycling_list.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/scroll_view.h"

REGISTER_COMPONENT(RecyclingList);

namespace {
// Rows exist this far beyond the view, so that neither a fast scroll nor art that juts out of a row shows a gap.
constexpr float OVERSCAN = 200; // canvas units
} // namespace

void RecyclingList::Describe(Fields& fields) {
    fields.Required("row", rowTemplate);
    fields("rowSiblingIndex", rowSiblingIndex);
    fields("padding", padding);
    fields("spacing", spacing);
}

void RecyclingList::Init(int count) {
    // An empty range parks every row. A row kept from the old list would pass for the new item of
    // the same index and not be filled again.
    KeepRows(0, 0);
    spans.clear();
    for (int index = 0; index < count; ++index) {
        const float top = spans.empty() ? padding.top : spans.back().bottom + spacing;
        const float height =
            onHeight ? onHeight(index) : rowTemplate->Prototype().Get<RectTransform>().GetSizeDelta().y;
        spans.push_back({top, top + height});
    }
    RectTransform& content = Object().Get<ScrollView>().GetContent();
    content.SetSize({content.GetSize().x, (spans.empty() ? padding.top : spans.back().bottom) + padding.bottom});
    ShowRowsInView();
}

void RecyclingList::Refill() {
    // The loop walks a copy, so it stays valid when onFill changes `rows`, for instance by calling
    // Init.
    for (const auto& [index, row] : std::map(rows)) {
        if (row && onFill) onFill(index, *row);
    }
}

void RecyclingList::ShowRowsInView() {
    if (spans.empty()) return;
    const ScrollView& scroll = Object().Get<ScrollView>();
    const float top = scroll.GetTravel().y - OVERSCAN;
    const float bottom = top + scroll.GetViewport().GetSize().y + 2 * OVERSCAN;
    // The range runs from the first row that ends below `top` to the first that starts at or below
    // `bottom`. With rows 100 high, no gaps, a travel of 1000 and a view of 500, the limits are
    // 800 and 1700, which gives rows 8 to 16. Both binary searches need tops and bottoms that
    // never decrease down the list.
    const int first = int(std::ranges::upper_bound(spans, top, {}, &Span::bottom) - spans.begin());
    const int end = int(std::ranges::lower_bound(spans, bottom, {}, &Span::top) - spans.begin());

    // Parking comes first, so that AddRow can reuse the rows that have just left the view.
    KeepRows(first, end);
    for (int index = first; index < end; ++index) {
        if (!rows.contains(index)) AddRow(index);
    }
}

void RecyclingList::AddRow(int index) {
    SceneObject& content = Object().Get<ScrollView>().GetContent().Object();
    SceneObject& row = Spares().ChildCount() > 0 ? Spares().Child(0) : rowTemplate->Instantiate(&Spares());
    rows[index] = row;
    row.SetName(std::to_string(index));
    row.SetParent(&content, Keep::LOCAL_POSE);
    row.SetSiblingIndex(rowSiblingIndex);

    RectTransform& rect = row.Get<RectTransform>();
    // The row hangs from the content's top edge and spans its width. Offsets grow upwards while
    // spans are measured downwards, hence the minus signs and the span's bottom as the minimum.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetOffsetMin({padding.left, -spans[index].bottom});
    rect.SetOffsetMax({-padding.right, -spans[index].top});
    if (onFill) onFill(index, row);
}

void RecyclingList::KeepRows(int first, int end) {
    std::erase_if(rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (row && index >= first && index < end) return false;
        // The row was destroyed elsewhere. Dropping its entry lets ShowRowsInView make a new one
        // for that item.
        if (!row) return true;
        row->SetParent(&Spares(), Keep::LOCAL_POSE);
        // To whoever still holds it, a press above all, it is no longer the same row.
        row->EndUse();
        row->BeginUse();
        return true;
    });
}

SceneObject& RecyclingList::Spares() {
    if (!spares) {
        spares = SceneObject::Create("Spare Rows", &Object());
        spares->SetActive(false);
    }
    return *spares;
}
