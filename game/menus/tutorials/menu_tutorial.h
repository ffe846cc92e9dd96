// A walk through a few presses in the main menu, as a feature describes it to UiTutorialManager.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Button;
class RectTransform;

struct MenuTutorial {
    struct Step {
        // Around the target of a FOCUSED step the screen darkens.
        enum class Type { FOCUSED = 0, UNFOCUSED = 1 };

        // A step that frames the object at this path below the UI manager, and ends with a press on it.
        static Step Press(Type type, std::string path, std::function<void()> init = {}, std::function<void()> end = {});
        // A focused press on the bottom bar's button of this name, from a main menu made ready for a tutorial.
        static Step PressTab(std::string_view button);

        Type type = Type::FOCUSED;
        std::function<Button*()> targetButtonGetter;
        std::function<RectTransform*()> focusRectGetter;
        std::function<void()> init{};
        std::function<void()> end{};            // also runs when the tutorial is broken off before this step
        float delay = 0;                        // real seconds from `init` until the target is looked for
        std::function<bool()> existCondition{}; // when it answers false, the step is passed over
    };

    std::string name; // its key in the save file
    int priority = 0;
    std::function<bool()> condition{};
    std::vector<Step> steps{};
};
