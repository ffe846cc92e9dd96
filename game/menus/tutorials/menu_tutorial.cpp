/*
 * Builds tutorial steps from a path below the UI manager. The getters keep the path and look it up
 * when they are called, not when the step is described.
 */
#include "game/menus/tutorials/menu_tutorial.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "game/menus/shell/ui_manager.h"

MenuTutorial::Step MenuTutorial::Step::PressTab(std::string_view button) {
    return Press(Type::FOCUSED, "Canvas/MainMenu/BottomBar/Buttons/" + std::string(button) + "/Contents/IconParent",
                 [] { UiManager::Instance().PrepareForMainMenuTutorial(); });
}

// The path may name a part of a button, such as a tab's icon: that part is framed, while the press
// is awaited on the Button found through its parents.
MenuTutorial::Step MenuTutorial::Step::Press(Type type, std::string path, std::function<void()> init,
                                             std::function<void()> end) {
    return {
        .type = type,
        .targetButtonGetter = [path] { return UiManager::Instance().Object().Child(path).FindInParents<Button>(); },
        .focusRectGetter = [path] { return &UiManager::Instance().Object().Get<RectTransform>(path); },
        .init = std::move(init),
        .end = std::move(end),
    };
}
