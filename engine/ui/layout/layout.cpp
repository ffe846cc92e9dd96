#include "engine/ui/layout/layout.h"

#include "engine/ui/input/canvas_walk.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_to_content.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

void Refresh(SceneObject& object, bool rebuild) {
    if (auto* sizer = FindEnabled<SizeToContent>(object)) sizer->Apply();
    if (object.ChildCount() == 0) return;
    if (auto* group = FindEnabled<LayoutGroup>(object)) group->Arrange(rebuild);
    for (SceneObject* child : object.Children()) {
        if (rebuild ? child->IsActiveSelf() : ShowsWithParent(*child)) Refresh(*child, rebuild);
    }
}

} // namespace

void Layout::RefreshAll() {
    for (const Canvas* canvas : Canvas::InDrawOrder()) Refresh(canvas->Object(), false);
}

void Layout::Rebuild(SceneObject& object) {
    Refresh(object, true);
}

float Layout::GetContentWidth(const SceneObject& object) {
    if (const auto* group = FindEnabled<LayoutGroup>(object)) return group->GetPreferredWidth();
    if (const auto* text = FindEnabled<Text>(object)) return text->GetPreferredWidth();
    return object.Get<RectTransform>().GetSize().x;
}

float Layout::GetContentHeight(const SceneObject& object, float width) {
    if (const auto* group = FindEnabled<LayoutGroup>(object)) return group->GetPreferredHeight(width);
    if (const auto* text = FindEnabled<Text>(object)) return text->GetPreferredHeight(width);
    return object.Get<RectTransform>().GetSize().y;
}
