#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/platform/host.h"

// The game's data, from folders that are laid over each other file by file; the last holds.
class FolderAssets final : public AssetFolder {
public:
    // Throws DataError when a folder is missing.
    explicit FolderAssets(const std::vector<std::string>& folders);

    const std::vector<std::string>& Paths() const override { return paths; }
    std::optional<std::string> Read(std::string_view path) const override;

private:
    std::map<std::string, std::string, std::less<>> fullPaths;
    std::vector<std::string> paths;
};
