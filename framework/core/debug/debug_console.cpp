/*
 * Keeps a table of console commands by name and runs typed lines against it. Add fills the table,
 * and Execute splits a line into words, looks up the first and gives the rest to the command's
 * runner. In development, Init also creates the console window and registers the built-in
 * commands.
 */
#include "framework/core/debug/debug_console.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/debug/console_window.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/ui/ui_manager_base.h"

#include <fmt/core.h>

REGISTER_COMPONENT(DebugConsole);

namespace {

// The transparent comparison allows a lookup by string_view without building a string.
AppStatic<std::map<std::string, ConsoleCommand, std::less<>>> commands;

void ListCommands() {
    // Groups the output by namespace. Lines of one namespace keep their insertion order, which is
    // by name, since the command table is sorted.
    std::multimap<std::string, std::string> linesByNamespace;
    for (const auto& [name, command] : *commands)
        linesByNamespace.emplace(command.namespaceName, name + ": " + command.description);
    for (const auto& [group, line] : linesByNamespace) Log::Info(group.empty() ? line : "[" + group + "] " + line);
}

} // namespace

void DebugConsole::ConsoleCommands::Reset() {
    SceneTransitionManager& transitions = SceneTransitionManager::Instance();
    // A reset is ignored unless the load progress is exactly 1, so it cannot cut into a scene
    // load.
    if (transitions.GetSceneLoadProgress() == 1) transitions.RestartGameScene();
}

void DebugConsole::ConsoleCommands::ToggleUi() {
    for (const UiManagerBase* manager : Scene::Current().FindComponents<UiManagerBase>(Search::ACTIVE_ONLY)) {
        // Each camera is flipped by itself, so cameras in different states swap rather than end up
        // alike.
        if (Camera* camera = manager->GetUiCamera()) camera->SetEnabled(!camera->IsEnabled());
    }
}

void DebugConsole::Execute(std::string_view commandLine) {
    const std::vector<std::string_view> words = Strings::Words(commandLine);
    if (words.empty()) return;
    const auto found = commands->find(words.front());
    if (found == commands->end()) return Log::Warning(fmt::format("There is no command \"{}\"", words.front()));

    // A copy, because the command may itself add commands, and replacing its own entry would
    // destroy the runner while it runs.
    const ConsoleCommand command = found->second;
    Log::Guard([&] {
        // The first word is the command's name and is left out: "help" alone passes no arguments.
        // A false result means that the words did not fit the parameters.
        if (!command.run(std::span(words).subspan(1)))
            Log::Warning(fmt::format("Wrong arguments for \"{}\": {}", command.name, command.description));
    });
}

bool DebugConsole::IsVisible() {
    return ConsoleWindow::Exists() && ConsoleWindow::Instance().IsOpen();
}

void DebugConsole::Show() {
    // Does nothing where no console window has been created.
    if (ConsoleWindow::Exists()) ConsoleWindow::Instance().Open();
}

void DebugConsole::Describe(Fields& fields) {
    fields.Required("consoleTemplate", consoleTemplate);
}

// A command with a name already in the table replaces the earlier one.
void DebugConsole::Add(ConsoleCommand command) {
    (*commands)[command.name] = command;
}

void DebugConsole::Start() {
    ResourceManager::AddToLoadingQueue(this, &DebugConsole::Init);
}

void DebugConsole::Init() {
    // Outside development neither the window nor the built-in commands are created here, though
    // Add still accepts commands.
    if (!Engine::IsDevelopment()) return;
    SceneObject& window = consoleTemplate->Instantiate();
    window.SetName("Console");
    // The window has to outlive scene changes, including the restart by its own "reset" command.
    window.KeepAcrossScenes();
    InitCommands();
}

void DebugConsole::InitCommands() {
    AddCommand("help", "Lists the commands", ListCommands);
    AddCommand("reset", "Resets the scene", ConsoleCommands::Reset, "");
    AddCommand("toggleui", "Toggles UI visibility", ConsoleCommands::ToggleUi, "ui");
}
