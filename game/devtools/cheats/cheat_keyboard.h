// A line to type cheats into, on a sheet over the game. Holding three fingers on the screen opens it, and so does the
// key `. Return runs the line; the back key, ` or the sheet's button discards it. Only in a development build.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <optional>

class TextField;

class CheatKeyboard final : public Component {
public:
    static constexpr int REQUIRED_TOUCH_COUNT = 3;
    static constexpr double REQUIRED_TOUCH_DURATION = 0.5; // real seconds

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    // True in the frame that completes a hold.
    bool FollowHold();
    // Opens the sheet, with an empty line.
    void RunCommand();
    void Close();
    void OnSubmit(const std::string& text);

    TemplateRef sheetTemplate = nullptr;
    Ref<SceneObject> sheet;
    Ref<TextField> line;
    std::optional<double> commandStartTime; // unscaled time at which the hold under way began
};
