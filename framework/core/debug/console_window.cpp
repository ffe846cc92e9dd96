/*
 * Shows recent log messages and passes typed lines to DebugConsole. Log messages arrive through a
 * listener and are stored as coloured lines, while LateUpdate handles the F1 key and refreshes the
 * text. OnLog only sets linesChanged, so many messages in one frame cost a single rebuild.
 */
#include "framework/core/debug/console_window.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/text_field.h"
#include "framework/core/debug/debug_console.h"
#include "framework/core/input/input.h"

#include <fmt/core.h>

REGISTER_COMPONENT(ConsoleWindow);

namespace {

constexpr size_t MAX_LINES = 100;

std::string_view ColorOf(Log::Level level) {
    if (level == Log::Level::INFO) return "#e2eaff";
    return level == Log::Level::WARNING ? "#ffd83c" : "#ff8c9c";
}

} // namespace

void ConsoleWindow::Describe(Fields& fields) {
    fields.Bind("window", window);
    fields.Bind("log", log);
    fields.Bind("content", logText);
    fields.Bind("commandLine", commandLine);
    fields.Action("Close", this, &ConsoleWindow::Close);
    fields.Action("OnSubmit", this, &ConsoleWindow::OnSubmit);
}

bool ConsoleWindow::IsOpen() const {
    return window->IsActiveSelf();
}

void ConsoleWindow::Open() {
    window->SetActive(true);
    commandLine->SetText("");
    commandLine->Focus();
}

void ConsoleWindow::Close() {
    window->SetActive(false);
}

void ConsoleWindow::OnCreate() {
    // The listener tests its reference on each message, because it may be called after the window
    // is gone.
    Log::AddListener([self = Ref(this)](Log::Level level, std::string_view message) {
        if (self) self->OnLog(level, message);
    });
}

void ConsoleWindow::LateUpdate() {
    if (Input::GetKeyDown(Key::F1)) IsOpen() ? Close() : Open();
    // The order matters: while the window is closed the flag is left alone, so lines logged
    // meanwhile appear once it opens.
    if (!IsOpen() || !std::exchange(linesChanged, false)) return;
    logText->SetText(Strings::Join(std::vector(lines.begin(), lines.end()), "\n"));
    log->SetVerticalPosition(0);
}

void ConsoleWindow::OnLog(Log::Level level, std::string_view message) {
    // A message must not be read as markup.
    lines.push_back(fmt::format("<color={}>{}</color>", ColorOf(level), Strings::Replace(message, "<", "‹")));
    // The 101st line pushes out the oldest.
    if (lines.size() > MAX_LINES) lines.pop_front();
    linesChanged = true;
}

void ConsoleWindow::OnSubmit(const std::string& line) {
    // The echo goes straight to the window's lines and not through the log.
    OnLog(Log::Level::INFO, "> " + line);
    // Empties the command line and takes the focus again, ready for the next command. It precedes
    // Execute, so a command that closes the window has the last word.
    Open();
    DebugConsole::Execute(line);
}
