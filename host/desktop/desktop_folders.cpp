#include "host/desktop/desktop_folders.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string FindDataFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"data", "../share/velmora", "../data", "../../data"}) {
        std::error_code ignored;
        if (fs::is_directory(programFolder / place / "shaders", ignored))
            return (programFolder / place).lexically_normal().string();
    }
    throw std::runtime_error("cannot find the data folder near " + programFolder.string());
}

std::string DefaultProfileFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return (fs::path(dataHome) / "velmora").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local/share/velmora").string();
    throw std::runtime_error("there is no home folder to save in; give one with --profile");
}
