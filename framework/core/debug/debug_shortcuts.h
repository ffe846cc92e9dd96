// Binds keys to console commands or to actions, with an optional variant for the shift key. The keys work only in a
// development build, and not while the console is open. A key's first binding stays; another is refused with an error.
#pragma once

#include "engine/input/input_state.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>

class DebugShortcuts final : public Component {
public:
    using Action = std::function<void()>;

    static void Add(Key key, std::string consoleCommand, std::optional<std::string> shiftCommand = {});
    static void Add(Key key, std::string description, Action action, Action shiftAction = {});

    static bool ConsoleShortcutExists(Key key);
    static bool ActionShortcutExists(Key key);
    static bool IsShiftKeyDown();
    // One line to a key, console shortcuts first.
    static std::string GetHelpString();

private:
    void InitDefaultShortcuts();

    void Start() override;
    void Update() override;
};
