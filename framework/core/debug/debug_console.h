// The developer console: a registry of commands and, in a development build, the window in which they are typed. The
// key F1 opens and closes it, and "help" lists the commands.
//
//     DebugConsole::AddCommand("gravity", "Sets the gravity", [this](float value) { gravity = value; }, "world");
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/core/debug/console_command.h"

class DebugConsole final : public Component {
public:
    struct ConsoleCommands {
        // Restarts the game scene in place, unless it is still loading.
        static void Reset();
        static void ToggleUi();
    };

    // The method takes flags, numbers, strings or named enums. What it returns is logged. `namespaceName` groups the
    // command in the help.
    template <class Method>
    static void AddCommand(std::string command, std::string description, Method method,
                           std::string namespaceName = {}) {
        Add({std::move(command), std::move(description), std::move(namespaceName),
             ConsoleCommand::Bind(std::function(std::move(method)))});
    }
    // A line that names no command, or has the wrong arguments, gets a warning.
    static void Execute(std::string_view commandLine);

    static bool IsVisible();
    // Does nothing when there is no window.
    static void Show();

    void Describe(Fields& fields) override;

private:
    static void Add(ConsoleCommand command);

    void Start() override;
    void Init();
    static void InitCommands();

    TemplateRef consoleTemplate = nullptr;
};
