#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/host.h"

// The game's data, from folders that are laid over each other file by file; the last holds. A file named
// `NAME.over.json` takes no place of its own: it lays its values over `NAME.json` from the folders below it, and
// several such files, one to a folder, stack in the order of their folders. A whole `NAME.json` in a later folder
// covers them all.
class FolderAssets final : public AssetFolder {
public:
    // Throws DataError when a folder is missing, or an over file has no file beneath it.
    explicit FolderAssets(const std::vector<std::string>& folders);

    const std::vector<std::string>& Paths() const override { return paths; }
    std::optional<std::string> Read(std::string_view path) const override;
    std::string Origin(std::string_view path) const override;
    std::vector<Over> ReadOvers(std::string_view path) const override;

private:
    struct File {
        std::string fullPath;
        std::string origin;
    };

    // The name of a file for errors: below data/ "data/PATH", elsewhere in the project its path from there, else its
    // full path.
    std::string OriginOf(const std::string& fullPath, size_t folder, const std::string& path) const;

    std::string project;
    std::map<std::string, File, std::less<>> files;
    std::map<std::string, std::vector<File>, std::less<>> overs;
    std::vector<std::string> paths;
};
