/*
 * Walks the canvases once, at construction, and records which objects show and which of those have
 * their centres in view; the searches by text and path then read these lists without a new walk.
 * The clip starts as the whole screen and narrows at each enabled mask on the way down. The lists
 * hold plain pointers, so an instance must not be used after the objects it found are destroyed.
 * FindCover also runs a hit test at the time of the call.
 */
#include "tools/playtest/driver/visible_interface.h"

#include "engine/app/engine.h"
#include "engine/platform/host.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/canvas_walk.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <algorithm>

namespace {

// The corners are sorted because a negative scale can swap them on screen.
Rect ScreenBoundsOf(const RectTransform& transform) {
    const Vec2 a = transform.LocalToScreen(transform.GetRect().min);
    const Vec2 b = transform.LocalToScreen(transform.GetRect().max);
    return {glm::min(a, b), glm::max(a, b)};
}

// Rectangles that do not meet give an inverted result: spans 0 to 10 and 20 to 30 yield min 20 and
// max 10. Collect therefore asks for a size above zero.
Rect Intersection(Rect a, Rect b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

std::string TextOf(const SceneObject& object) {
    const Text* text = object.Find<Text>();
    return text && text->IsEnabled() && text->GetAlpha() > 0 ? text->GetPlainText() : "";
}

} // namespace

VisibleInterface::VisibleInterface() {
    const Rect screen{{0, 0}, Engine::GetHost().GetScreen().size};
    for (const Canvas* canvas : Canvas::InDrawOrder()) Collect(canvas->Object(), screen);
}

std::vector<std::string> VisibleInterface::Texts() const {
    std::vector<std::string> texts;
    for (const SceneObject* object : objects) {
        if (std::string text = TextOf(*object); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

SceneObject* VisibleInterface::FindByText(std::string_view text) const {
    // Searching from the back finds what was drawn last, hence the topmost.
    const auto found =
        std::find_if(targets.rbegin(), targets.rend(), [&](auto* each) { return TextOf(*each) == text; });
    return found == targets.rend() ? nullptr : *found;
}

SceneObject* VisibleInterface::FindByPathEnd(std::string_view pathEnd) const {
    // The added slashes make a match begin at a whole name: "Play" fits "Menu/Play" but not
    // "Menu/AutoPlay".
    const std::string ending = "/" + std::string(pathEnd);
    const auto matches = [&ending](const SceneObject* each) { return ("/" + each->Path()).ends_with(ending); };
    const auto found = std::find_if(targets.rbegin(), targets.rend(), matches);
    return found == targets.rend() ? nullptr : *found;
}

SceneObject* VisibleInterface::FindCover(const SceneObject& object) const {
    SceneObject* hit = HitTest(CenterOf(object));
    // A hit on a descendant, such as a button's label, or on an ancestor is no cover.
    if (!hit || hit->IsWithin(object) || object.IsWithin(*hit)) return nullptr;
    // One that is transparent is not listed, and so counts as lying on top.
    return std::ranges::find(objects, hit) > std::ranges::find(objects, &object) ? hit : nullptr;
}

Vec2 VisibleInterface::CenterOf(const SceneObject& object) {
    return ScreenBoundsOf(object.Get<RectTransform>()).Center();
}

// The clip is passed by value, so a mask narrows it for its own subtree and not for siblings.
// Parents are listed before their children.
void VisibleInterface::Collect(SceneObject& object, Rect clip) {
    if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;
    if (const auto* transform = object.Find<RectTransform>()) {
        const Rect seen = Intersection(ScreenBoundsOf(*transform), clip);
        // An object of no size, such as a text that may overflow, counts by its place alone.
        const bool centreShows = clip.Contains(CenterOf(object));
        // Failing this test does not end the descent, since a child may lie outside its parent's
        // rectangle.
        if ((centreShows || (seen.Width() > 0 && seen.Height() > 0)) && CanvasGroup::EffectOn(object).alpha > 0) {
            objects.push_back(&object);
            if (centreShows) targets.push_back(&object);
        }
        // Taking the part already clipped means that nested masks can only narrow the view.
        if (const Mask* mask = object.Find<Mask>(); mask && mask->IsEnabled()) clip = seen;
    }
    for (SceneObject* child : object.Children()) {
        if (ShowsWithParent(*child)) Collect(*child, clip);
    }
}
