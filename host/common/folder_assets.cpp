#include "host/common/folder_assets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/data_error.h"

namespace fs = std::filesystem;

FolderAssets::FolderAssets(const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        if (!fs::is_directory(folder)) throw DataError(folder + ": no such folder");
        const fs::path root = fs::path(folder) / "";
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) fullPaths[entry.path().string().substr(root.string().size())] = entry.path();
        }
    }
    for (const auto& entry : fullPaths) paths.push_back(entry.first);
}

std::optional<std::string> FolderAssets::Read(std::string_view path) const {
    const auto entry = fullPaths.find(path);
    if (entry == fullPaths.end()) return std::nullopt;
    const std::ifstream file(entry->second, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}
