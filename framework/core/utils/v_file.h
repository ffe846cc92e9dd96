// Files in the persistent data folder and in the read-only streaming-asset folder (data/streaming). Paths are relative,
// with "/" between folders. Failures in the persistent folder are thrown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Utils {

class VFile final {
public:
    static std::string GetPersistentDataPath(std::string_view path);
    // Also creates the folders that the path names.
    static bool PersistentDataExists(std::string_view path);
    static void WritePersistentData(std::string_view path, std::string_view bytes);
    static void DeletePersistentData(std::string_view path);

    static std::string GetStreamingDataPath(std::string_view path);
    static bool StreamingAssetExists(std::string_view path);
    static std::optional<std::string> ReadStreamingAsset(std::string_view path);
    // Does nothing when the copy exists already or the asset cannot be read.
    static void CopyFromStreamingToPersistent(std::string_view streamingPath, std::string_view persistentPath);
};

} // namespace Utils

using Utils::VFile;
