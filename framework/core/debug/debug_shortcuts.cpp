/*
 * Keeps two app-wide lists, console shortcuts and action shortcuts, and runs their commands on key
 * presses. Both Add overloads check both lists, so a key has at most one binding across them. The
 * lists belong to no component, so Add needs no instance, but it is Update of a component that
 * polls the keys. A console shortcut is stored as a call to DebugConsole::Execute with its command
 * line, which lets UpdateShortcuts treat both lists alike.
 */
#include "framework/core/debug/debug_shortcuts.h"

#include "engine/app/engine.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/input/input.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/settings/app.h"

#include <fmt/core.h>

REGISTER_COMPONENT(DebugShortcuts);

namespace {

struct DebugShortcut {
    Key key;
    std::string description;
    DebugShortcuts::Action command;
    DebugShortcuts::Action shiftCommand; // may be empty
};

using Shortcuts = std::vector<DebugShortcut>;

AppStatic<Shortcuts> consoleShortcuts;
AppStatic<Shortcuts> actionShortcuts;

// "R", "PageUp", "UpArrow".
std::string KeyName(Key key) {
    // A declared name such as PAGE_UP is split into "PAGE" and "UP", and each word keeps its first
    // letter and has the rest lowered: "Page" + "Up".
    const std::string declared = EnumName(key);
    std::string name;
    for (const std::string_view word : Strings::Split(declared, '_'))
        name += word.front() + Strings::ToLower(word.substr(1));
    // The bare direction would read like a word of its own, so "Up" becomes "UpArrow".
    const bool isArrow = key == Key::LEFT || key == Key::RIGHT || key == Key::UP || key == Key::DOWN;
    return isArrow ? name + "Arrow" : name;
}

void Refuse(Key key, std::string_view conflict, std::string_view newcomer) {
    Log::Error(fmt::format("Key {} {} shortcut and {} can't be attached to it", KeyName(key), conflict, newcomer));
}

// A command may itself add a shortcut and so make the vector reallocate. That is why the loop goes
// by index and the command is copied before it runs.
void UpdateShortcuts(const Shortcuts& shortcuts) {
    for (size_t i = 0; i < shortcuts.size(); ++i) {
        if (!Input::GetKeyDown(shortcuts[i].key)) continue;
        // With shift held there is no fallback to the plain command: a shortcut without a shift
        // variant then does nothing.
        const auto command = DebugShortcuts::IsShiftKeyDown() ? shortcuts[i].shiftCommand : shortcuts[i].command;
        if (command) command();
    }
}

} // namespace

void DebugShortcuts::Add(Key key, std::string consoleCommand, std::optional<std::string> shiftCommand) {
    const std::string quoted = "command \"" + consoleCommand + "\"";
    if (ConsoleShortcutExists(key)) return Refuse(key, "already is a console", quoted);
    if (ActionShortcutExists(key)) return Refuse(key, "is registered as an action", "console " + quoted);

    // The bound call holds its own copy of the string, so the view that Execute receives stays
    // valid while the command runs.
    DebugShortcut shortcut{key, consoleCommand, std::bind_front(DebugConsole::Execute, consoleCommand)};
    if (shiftCommand) {
        // The help shows both variants in one line, as in "R: first / second".
        shortcut.description += " / " + *shiftCommand;
        shortcut.shiftCommand = std::bind_front(DebugConsole::Execute, *shiftCommand);
    }
    consoleShortcuts->push_back(std::move(shortcut));
}

void DebugShortcuts::Add(Key key, std::string description, Action action, Action shiftAction) {
    if (ActionShortcutExists(key)) return Refuse(key, "already is an action", "the new action");
    if (ConsoleShortcutExists(key)) return Refuse(key, "is registered as a console", "the new action shortcut");
    actionShortcuts->push_back({key, std::move(description), std::move(action), std::move(shiftAction)});
}

bool DebugShortcuts::ConsoleShortcutExists(Key key) {
    return std::ranges::count(*consoleShortcuts, key, &DebugShortcut::key) > 0;
}

bool DebugShortcuts::ActionShortcutExists(Key key) {
    return std::ranges::count(*actionShortcuts, key, &DebugShortcut::key) > 0;
}

bool DebugShortcuts::IsShiftKeyDown() {
    return Input::GetKey(Key::SHIFT);
}

std::string DebugShortcuts::GetHelpString() {
    const auto lineOf = [](const DebugShortcut& each) { return KeyName(each.key) + ": " + each.description + "\n"; };
    std::string help;
    for (const DebugShortcut& shortcut : *consoleShortcuts) help += lineOf(shortcut);
    for (const DebugShortcut& shortcut : *actionShortcuts) help += lineOf(shortcut);
    if (!actionShortcuts->empty()) help.pop_back();
    return help;
}

// A binding of R or U made before this runs keeps the key, and the default is then refused with an
// error.
void DebugShortcuts::InitDefaultShortcuts() {
    if (App::GetShortcutsConfig().reset) Add(Key::R, "reset");
    if (App::GetShortcutsConfig().toggleUi) Add(Key::U, "toggleui");
}

void DebugShortcuts::Start() {
    ResourceManager::AddToLoadingQueue(this, &DebugShortcuts::InitDefaultShortcuts);
}

void DebugShortcuts::Update() {
    // While the developer types, in the console or elsewhere, letters must not set off commands.
    if (!Engine::IsDevelopment() || DebugConsole::IsVisible() || Engine::Input().IsTyping()) return;
    UpdateShortcuts(*consoleShortcuts);
    UpdateShortcuts(*actionShortcuts);
}
