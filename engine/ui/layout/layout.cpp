#include "engine/ui/layout/layout.h"

#include "engine/ui/input/canvas_walk.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/layout/size_to_content.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace {

// The first T of the object, if it is enabled. A cast that fails walks the whole ancestry of the component's class,
// and most components of a canvas are no T: the classes found not to be are remembered, by the address of their
// type, in a small table where one may push another out.
template <class T>
T* FindEnabled(const SceneObject& object) {
    static std::array<const std::type_info*, 64> others{};
    T* component = nullptr;
    if constexpr (std::is_final_v<T>) {
        component = object.Find<T>();
    } else {
        for (const auto& each : object.Components()) {
            const std::type_info& type = typeid(*each);
            const size_t at = (reinterpret_cast<uintptr_t>(&type) >> 4) % others.size();
            if (others[at] == &type) continue;
            if ((component = dynamic_cast<T*>(each.get()))) break;
            others[at] = &type;
        }
    }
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
