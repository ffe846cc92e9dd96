/*
 * Watches touches and keys once a frame to open or close a sheet with a text line, and hands a
 * submitted line to CheatManager. Start makes the sheet that the other methods rely on; outside a
 * development build it disables the component instead.
 */
#include "game/devtools/cheats/cheat_keyboard.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/text_field.h"
#include "framework/core/input/input.h"
#include "game/devtools/cheats/cheat_manager.h"

REGISTER_COMPONENT(CheatKeyboard);

void CheatKeyboard::Describe(Fields& fields) {
    fields.Required("sheetTemplate", sheetTemplate);
    fields.Action("OnSubmit", this, &CheatKeyboard::OnSubmit);
    fields.Action("Close", this, &CheatKeyboard::Close);
}

void CheatKeyboard::Start() {
    if (!Engine::IsDevelopment()) return SetEnabled(false);
    sheet = sheetTemplate->Instantiate(&Object());
    line = sheet->GetInChildren<TextField>();
}

// Late, so that the line does not hear the key that opens it.
void CheatKeyboard::LateUpdate() {
    // Followed even while the sheet is open, where a completed hold has no effect.
    const bool isHeld = FollowHold();
    const bool isToggled = Input::GetKeyDown(Key::BACKQUOTE);
    // A backquote typed into some other text field must not open the sheet.
    const bool isKeyboardFree = !Engine::Input().IsTyping();
    if (!sheet->IsActiveSelf()) {
        if (isHeld || (isToggled && isKeyboardFree)) RunCommand();
    } else if (isToggled || Input::GetKeyDown(Key::ESCAPE)) {
        Close();
    } else if (isKeyboardFree) {
        line->Focus(); // a press on one of the sheet's buttons has taken it away
    }
}

bool CheatKeyboard::FollowHold() {
    // Exactly three fingers count: a fourth one, or one lifted, restarts the timing.
    if (std::ranges::count(Input::GetTouches(), false, &Touch::IsOver) != REQUIRED_TOUCH_COUNT) {
        commandStartTime.reset();
        return false;
    }
    if (!commandStartTime) commandStartTime = Time::UnscaledNow();
    if (Time::UnscaledNow() - *commandStartTime < REQUIRED_TOUCH_DURATION) return false;
    commandStartTime.reset();
    return true;
}

void CheatKeyboard::RunCommand() {
    sheet->SetActive(true);
    line->SetText("");
    line->Focus();
}

void CheatKeyboard::Close() {
    sheet->SetActive(false);
}

void CheatKeyboard::OnSubmit(const std::string& text) {
    Close();
    // The line break marks the line as complete; without it ProcessInput would only hand the text
    // back.
    CheatManager::Instance().ProcessInput(text + "\n", false);
}
