/*
 * Builds an index of the data folders once, in the constructor, and reads contents from the disk
 * only on request. The folders are walked in order: `files` ends up with the last whole file for
 * each path, and `overs` with the layers that still lie on top of it. The reading methods look
 * paths up in these maps, so a file added after construction is not seen.
 */
#include "host/common/folder_assets.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/data_error.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view OVER_SUFFIX = ".over.json";

// Gives nothing if the file cannot be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const std::string& fullPath) {
    const std::ifstream file(fullPath, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

// Drops a trailing slash, so that parent_path() goes up a real level: "/p/data/" becomes
// "/p/data", whose parent is "/p".
fs::path Normal(const fs::path& path) {
    fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

} // namespace

FolderAssets::FolderAssets(const std::vector<std::string>& folders) {
    if (!folders.empty()) project = Normal(folders[0]).parent_path();
    for (size_t index = 0; index < folders.size(); ++index) {
        const std::string& folder = folders[index];
        if (!fs::is_directory(folder)) throw DataError(folder + ": no such folder");
        // Appending "" ends the root with a separator, so the cut below leaves a relative path:
        // "data/ui/a.json" becomes "ui/a.json".
        const fs::path root = fs::path(folder) / "";
        // Whole files first, so that an over file also lays over the one beside it.
        std::vector<std::pair<std::string, std::string>> overFiles;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::string path = entry.path().string().substr(root.string().size());
            if (path.ends_with(OVER_SUFFIX)) {
                overFiles.emplace_back(std::move(path), entry.path());
                continue;
            }
            // A whole file hides the layers of earlier folders. Those of its own folder are added
            // after this loop and so survive.
            overs.erase(path);
            File file{.fullPath = entry.path(), .origin = OriginOf(entry.path(), index, path)};
            files.insert_or_assign(std::move(path), std::move(file));
        }
        // Directories are iterated in no set order; sorting makes the first error reported below
        // predictable.
        std::ranges::sort(overFiles);
        for (auto& [path, fullPath] : overFiles) {
            std::string origin = OriginOf(fullPath, index, path);
            const std::string base = path.substr(0, path.size() - OVER_SUFFIX.size()) + ".json";
            if (!files.contains(base)) throw DataError(fmt::format("{}: lays over no file {}", origin, base));
            overs[base].push_back({.fullPath = std::move(fullPath), .origin = std::move(origin)});
        }
    }
    for (const auto& entry : files) paths.push_back(entry.first);
}

// With the project at "/p", "/p/mods/x/a.json" gives "mods/x/a.json"; "/q/a.json" would start with
// ".." and keeps its full path.
std::string FolderAssets::OriginOf(const std::string& fullPath, size_t folder, const std::string& path) const {
    if (folder == 0) return "data/" + path;
    const fs::path normal = Normal(fullPath);
    const fs::path relative = normal.lexically_relative(project);
    return relative.empty() || *relative.begin() == ".." ? normal.string() : relative.string();
}

std::optional<std::string> FolderAssets::Read(std::string_view path) const {
    const auto entry = files.find(path);
    return entry == files.end() ? std::nullopt : ReadFile(entry->second.fullPath);
}

std::string FolderAssets::Origin(std::string_view path) const {
    const auto entry = files.find(path);
    return entry == files.end() ? fmt::format("data/{}", path) : entry->second.origin;
}

std::vector<AssetFolder::Over> FolderAssets::ReadOvers(std::string_view path) const {
    std::vector<Over> found;
    const auto entry = overs.find(path);
    if (entry == overs.end()) return found;
    for (const File& file : entry->second) {
        std::optional<std::string> content = ReadFile(file.fullPath);
        // The file was there when the index was built, so failing to open it now is an error, not
        // an absent layer.
        if (!content) throw DataError(file.origin + ": cannot be read");
        found.push_back({.origin = file.origin, .content = std::move(*content)});
    }
    return found;
}
