/*
 * Locates the data folders by searching around the running program, and derives the profile folder
 * from environment variables.
 */
#include "host/desktop/desktop_folders.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace fs = std::filesystem;

namespace {

// The first of `places`, relative to the program's folder, that holds `marker`.
std::string FindNearProgram(std::initializer_list<const char*> places, const char* marker, std::string_view what) {
    // Linux links this path to the running executable, so the working directory plays no part.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : places) {
        // With an error code, a place that cannot be examined counts as a miss and the search goes
        // on.
        std::error_code ignored;
        // Normalising resolves the dots: /opt/bin with ../share/velmora becomes
        // /opt/share/velmora.
        if (fs::is_directory(programFolder / place / marker, ignored))
            return (programFolder / place).lexically_normal().string();
    }
    throw std::runtime_error(fmt::format("cannot find the {} near {}", what, programFolder.string()));
}

} // namespace

std::string FindDataFolder() {
    return FindNearProgram({"data", "../share/velmora", "../data", "../../data"}, "shaders", "data folder");
}

std::string FindKitDataFolder() {
    return FindNearProgram({"kit/data", "../share/velmora-kit", "../kit/data", "../../kit/data"}, "scenes",
                           "sample's data folder");
}

std::string DefaultProfileFolder(std::string_view name) {
    // A relative path here is ignored, as the XDG convention asks, and HOME is tried next.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return (fs::path(dataHome) / name).string();
    if (const char* home = std::getenv("HOME"); home && *home) return (fs::path(home) / ".local/share" / name).string();
    throw std::runtime_error("there is no home folder to save in; give one with --profile");
}
