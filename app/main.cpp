/*
 * Turns the command line into a desktop host and an engine, runs the one on the other, and reports
 * failures through stderr and the exit status. A bad option gives EXIT_USAGE, another standard
 * exception EXIT_FAILURE.
 */
#include "app/options.h"
#include "engine/app/engine.h"
#include "host/desktop/desktop_folders.h"
#include "host/desktop/desktop_host.h"

#include <fmt/core.h>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int EXIT_USAGE = 2;

void Play(const Options& options) {
    std::vector<std::string> dataFolders{FindDataFolder()};
    if (options.kit) dataFolders.push_back(FindKitDataFolder());
    const std::string profile =
        options.profile.empty() ? DefaultProfileFolder(options.kit ? "velmora-kit" : "velmora") : options.profile;
    // Declared before the engine, so that it is destroyed after the engine that was built on it.
    DesktopHost host(dataFolders, profile);
    Engine engine(host, {.seed = std::random_device()(), .development = options.development});
    host.Run(engine);
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = Options::Parse({argv + 1, argv + argc});
        if (options.help)
            fmt::print("{}", Options::HELP);
        else
            Play(options);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so its handler has to stand before the general
        // one.
        fmt::print(stderr, "velmora: {}; see velmora --help\n", error.what());
        return EXIT_USAGE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
