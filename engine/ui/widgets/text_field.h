// One line that the player types, shown in the child "Label". A click gives it the keyboard; return, the back key or a
// press elsewhere takes that away again. The optional `caret` blinks behind the text, and `placeholder` stands in for
// an empty one.
#pragma once

#include "engine/ui/input/control.h"
#include "engine/ui/input/control_event.h"
#include "engine/ui/input/pointer_handlers.h"

#include <string>

class Text;

class TextField final : public Control, public PressHandler {
public:
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return value; }
    // Reports nothing.
    void SetText(std::string text);

    void Focus();
    bool IsFocused() const { return focused; }

    ControlEvent<const std::string&> onValueChanged{*this}; // after every edit
    ControlEvent<const std::string&> onSubmit{*this};       // on return

private:
    void OnEnable() override;
    void OnDisable() override { SetFocused(false); }
    void Update() override;
    void OnPointerClick(const PointerEvent& event) override;

    void SetFocused(bool hasFocus);
    void Type(std::string_view characters);
    void ShowText();

    Ref<Text> label;
    Ref<RectTransform> caret;
    Ref<SceneObject> placeholder;
    int maxLength = 200; // characters
    std::string value;
    bool focused = false;
};
