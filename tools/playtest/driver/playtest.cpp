/*
 * Runs a script line by line and turns what happened into one status with a report. The script is
 * parsed as a whole before the application is launched, so a bad line stops it before any command
 * acts. Exceptions from commands and errors in the host's log are judged together, and the worse
 * status wins. Anything but a pass gets the state appended, except bad input that was thrown,
 * which returns at once.
 */
#include "tools/playtest/driver/playtest.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "tools/playtest/driver/script.h"

Playtest::Result Playtest::Run(std::string_view script) {
    std::string place = "launch";
    std::vector<std::string> errorPlaces; // for each logged error, the line that was running
    Result result;
    try {
        const std::vector<ScriptLine> lines = ParseScript(script);
        // The flag is set before Launch() runs, so a launch that throws is not repeated by the
        // next script.
        if (!std::exchange(hasLaunched, true)) Launch();
        for (const ScriptLine& line : lines) {
            // Errors logged since the last look belong to the line that has just run, so this must
            // come before `place` moves on.
            errorPlaces.resize(host.errors.size(), place);
            place = fmt::format("line {}: {}", line.number, line.source);
            line.command->action(*this, line.arguments);
        }
    } catch (const BadScript& error) {
        return {Status::BAD_INPUT, hasLaunched ? fmt::format("{}: {}", place, error.what()) : error.what()};
    } catch (const DataError& error) {
        return {Status::BAD_INPUT, fmt::format("{}: {}", place, error.what())};
    } catch (const std::exception& error) {
        result = {Status::FAILED, fmt::format("{}: {}", place, error.what())};
    }

    // A command that fails on bad data is the data's fault.
    errorPlaces.resize(host.errors.size(), place);
    // On a tie the exception's report stays.
    if (Result log = JudgeLog(errorPlaces); log.status > result.status) result = std::move(log);
    if (result.status != Status::PASSED) result.report += "\n" + StateReport();
    return result;
}

void Playtest::RequireRunning() const {
    if (!IsRunning()) throw CommandFailed("the game is not running");
}

void Playtest::RequireForeground() const {
    RequireRunning();
    if (Engine::Current().IsInBackground()) throw CommandFailed("the game is in the background");
}

Playtest::Result Playtest::JudgeLog(const std::vector<std::string>& errorPlaces) {
    Result worst;
    for (size_t index = 0; index < host.errors.size(); ++index) {
        const HeadlessHost::LogEntry& error = host.errors[index];
        auto covers = [&](const std::string& text) { return error.message.find(text) != text.npos; };
        const Status status = error.level == Log::Level::BAD_DATA ? Status::BAD_INPUT : Status::FAILED;
        // Only a worse status replaces the one held, so the first error of the worst kind is
        // reported: after FAILED, FAILED, BAD_INPUT it is the third.
        if (status <= worst.status || std::ranges::any_of(allowed, covers)) continue;
        worst = {status, fmt::format("{}: an error was logged: {}", errorPlaces[index], error.message)};
    }
    return worst;
}

std::string Playtest::StateReport() {
    // A reader that throws must not cost the caller the report of the failure itself.
    try {
        return StateKey::ReadAll(*this);
    } catch (const std::exception& error) {
        return fmt::format("The state cannot be read: {}", error.what());
    }
}
