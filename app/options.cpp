/*
 * Holds the help text and turns the arguments into an Options in one pass from left to right. An
 * argument that is no known option ends the pass with a UsageError; an option given twice is
 * accepted, and the last --profile wins. --help only sets a flag, so the arguments after it are
 * still checked.
 */
#include "app/options.h"

#include <fmt/core.h>

const char Options::HELP[] = R"(Usage: velmora [--profile DIR] [--dev] [--kit]

Options:
  --profile DIR  keep saves and settings in DIR instead of $XDG_DATA_HOME/velmora
  --dev          switch on cheats, consoles and developer keys
  --kit          start the sample of the framework's ready-made screens instead of the game: a start menu, settings,
                 a gem shop, offer dialogs, a leaderboard and a bonus round. It keeps its saves in
                 $XDG_DATA_HOME/velmora-kit unless --profile is given
  -h, --help     show this text

One copy of the game plays on a profile at a time: a second one says which folder is in use and exits with status 1.

Controls:
  move           drag with the mouse or a finger, W A S D, the arrows (without --dev), or a pad's left stick
  choose a card  click it, press 1, 2 or 3, or press left, up or right on the d-pad
  start a run    Space, or a pad's south button, which also opens and collects a chest
  back, pause    Escape
)";

Options Options::Parse(std::span<char* const> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--dev") {
            options.development = true;
        } else if (argument == "--kit") {
            options.kit = true;
        } else if (argument == "--profile") {
            // Taking the folder moves `next` past it, so it is not read as an option too. As the
            // last argument, --profile leaves the string empty and is refused, and so is
            // "--profile --dev".
            options.profile = next == arguments.end() ? "" : *next++;
            if (options.profile.empty() || options.profile.starts_with("--"))
                throw UsageError("--profile needs a folder");
        } else {
            throw UsageError(fmt::format("unknown option \"{}\"", argument));
        }
    }
    return options;
}
