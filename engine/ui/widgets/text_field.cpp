/*
 * While it has the focus, the field reads the typed text once a frame, edits `value` byte by byte
 * and redraws label, placeholder and caret. SetFocused is the one place that switches the host's
 * typing mode along with the flag. Lengths are counted in UTF-8 characters, not bytes, so that a
 * cut never splits one.
 */
#include "engine/ui/widgets/text_field.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/input/input_state.h"
#include "engine/platform/host.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

REGISTER_COMPONENT(TextField);

namespace {

constexpr double BLINK_PERIOD = 1; // seconds
constexpr float CARET_GAP = 3;     // canvas units

bool StartsCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

// Cuts UTF-8 text to so many characters.
void Truncate(std::string& text, int length) {
    // Only first bytes count `length` down, and the cut falls on the first byte that finds it used
    // up. With a length of 1, "aé" loses both bytes of "é". Empty text has nothing to find, so a
    // length of -1 does no harm.
    text.erase(std::ranges::find_if(text, [&length](char byte) { return StartsCharacter(byte) && length-- <= 0; }),
               text.end());
}

} // namespace

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Bind("label", label);
    fields("caret", caret);
    fields("placeholder", placeholder);
    fields("maxLength", maxLength);
    fields("onValueChanged", onValueChanged.action);
    fields("onSubmit", onSubmit.action);
}

void TextField::SetText(std::string text) {
    value = std::move(text);
    ShowText();
}

void TextField::Focus() {
    if (!IsActiveAndEnabled()) return;
    UiInput::Select(&Object());
    SetFocused(true);
}

void TextField::OnEnable() {
    label->format.richText = false;
    ShowText();
}

void TextField::Update() {
    if (!focused) return;
    const InputState& input = Engine::Input();
    const bool showing = Object().GetInParents<Canvas>().IsShowing();
    // Losing the focus this way drops what was typed in the same frame and submits nothing.
    if (!showing || UiInput::GetSelected() != &Object() || input.WasPressed(Key::ESCAPE)) return SetFocused(false);

    const std::string_view typed = input.TypedText();
    const size_t lineEnd = typed.find('\n');
    Type(typed.substr(0, lineEnd));
    // Runs in every focused frame, typed text or not, since this is what makes the caret blink.
    ShowText();
    if (lineEnd == std::string_view::npos) return;
    // The focus goes before the event, so a listener of onSubmit can call Focus and keep it.
    SetFocused(false);
    onSubmit.Fire(std::string(value));
}

void TextField::OnPointerClick(const PointerEvent&) {
    if (AnswersInput()) Focus();
}

void TextField::SetFocused(bool hasFocus) {
    // Without this check, disabling a field that has no focus would switch off typing for another
    // one that has.
    if (focused == hasFocus) return;
    focused = hasFocus;
    Engine::GetHost().GetInput().SetTyping(focused);
    ShowText();
}

void TextField::Type(std::string_view characters) {
    const std::string before = value;
    for (const char byte : characters) {
        if (byte == '\b')
            Truncate(value, int(std::ranges::count_if(value, StartsCharacter)) - 1);
        else
            value += byte;
    }
    // The limit is applied once all bytes are in. Text from SetText may be longer and stays so
    // until the player types.
    if (!characters.empty()) Truncate(value, maxLength);
    // Listeners get a copy, so one that calls SetText does not change the string it is reading.
    if (value != before) onValueChanged.Fire(std::string(value));
}

void TextField::ShowText() {
    label->SetText(value);
    if (placeholder) placeholder->SetActive(value.empty() && !focused);
    if (!caret) return;
    caret->Object().SetActive(focused && std::fmod(Time::UnscaledNow(), BLINK_PERIOD) < BLINK_PERIOD / 2);
    const Vec2 end(label->GetBounds().max.x + CARET_GAP, label->GetRectTransform().GetRect().Center().y);
    caret->Object().SetPosition(label->Object().LocalToWorld(Vec3(end, 0)));
}
