// The commands and keys that touch and read the interface.

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_element.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/script.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

// A quoted target is a text or, failing that, a path with blanks in it.
Vec2 LocateTarget(const std::string& target, bool quoted) {
    // Finds the point to tap, or throws CommandFailed when nothing visible matches or something
    // else lies on top of the match.
    const VisibleInterface visible;
    const SceneObject* object = quoted ? visible.FindByText(target) : nullptr;
    if (!object) object = visible.FindByPathEnd(target);
    if (!object) throw CommandFailed(fmt::format("nothing visible matches \"{}\"", target));
    // A tap goes to a point on the screen, not to an object, so a covered target has to fail here
    // rather than have the tap land on its cover.
    if (const SceneObject* cover = visible.FindCover(*object))
        throw CommandFailed(fmt::format("{} is covered by {}", object->Path(), cover->Path()));
    return VisibleInterface::CenterOf(*object);
}

const Command TAP("tap", "TARGET [NUMBER]", [](Playtest& playtest, const Arguments& arguments) {
    // Two arguments are a point in the script's pixels. The usage checks only the second as a
    // number; the first is checked here, so "tap Play 5" is bad input once the line runs.
    if (arguments.Count() == 2) return playtest.Tap(playtest.ScreenPoint(arguments.Number(0), arguments.Number(1)));
    playtest.RequireForeground();
    playtest.Tap(LocateTarget(arguments.Text(0), arguments.IsQuoted(0)));
});

const StateKey TEXTS("texts", [](Playtest& playtest) -> StateValue {
    return playtest.IsRunning() ? VisibleInterface().Texts() : StateList();
});

const StateKey SCREENS("screens", [](Playtest& playtest) -> StateValue {
    StateList names;
    if (!playtest.IsRunning()) return names;
    for (const UiElement* element : Scene::Current().FindComponents<UiElement>(Search::ACTIVE_ONLY)) {
        // The typeid of the dereferenced pointer names the derived class of the screen, not
        // UiElement. Being active in the scene is not enough to be listed; Ui must count the
        // object as active too.
        if (Ui::IsActive(element->Object())) names.push_back(TypeName(typeid(*element)));
    }
    return names;
});

} // namespace
