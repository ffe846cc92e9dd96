/*
 * Computes the size an object needs from its content and writes it to its rectangle when it
 * differs. The least size bounds only an axis that is fitted.
 */
#include "engine/ui/layout/size_to_content.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(SizeToContent);

void SizeToContent::Describe(Fields& fields) {
    fields("fitWidth", fitWidth);
    fields("fitHeight", fitHeight);
    fields("leastSize", minSize);
}

float SizeToContent::GetWidth() const {
    if (!fitWidth) return Object().Get<RectTransform>().GetSize().x;
    return std::max(minSize.x, Layout::GetContentWidth(Object()));
}

float SizeToContent::GetHeight(float width) const {
    if (!fitHeight) return Object().Get<RectTransform>().GetSize().y;
    return std::max(minSize.y, Layout::GetContentHeight(Object(), width));
}

void SizeToContent::Apply() {
    RectTransform& rect = Object().Get<RectTransform>();
    // Width comes first because the height of a text or a nested layout can depend on it.
    const float width = GetWidth();
    const Vec2 size(width, GetHeight(width));
    if (size != rect.GetSize()) rect.SetSize(size);
}
