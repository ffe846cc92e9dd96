/*
 * Passes reads and writes on to the host's disk and assets. Persistent paths go to the disk as
 * given, while streaming paths first get their folder prefix. CopyFromStreamingToPersistent joins
 * the two sides and leaves an existing persistent file alone.
 */
#include "framework/core/utils/v_file.h"

#include "engine/app/engine.h"
#include "engine/platform/disk.h"
#include "engine/platform/host.h"

namespace Utils {
namespace {

Disk& PersistentFolder() {
    return Engine::GetHost().GetDisk();
}

} // namespace

std::string VFile::GetPersistentDataPath(std::string_view path) {
    return PersistentFolder().FullPath(std::string(path));
}

bool VFile::PersistentDataExists(std::string_view path) {
    // For "saves/slot/a.dat" this creates "saves/slot"; a path without a slash needs no folder.
    if (const std::size_t slash = path.rfind('/'); slash != path.npos)
        PersistentFolder().CreateFolder(std::string(path.substr(0, slash)));
    return PersistentFolder().Exists(std::string(path));
}

void VFile::WritePersistentData(std::string_view path, std::string_view bytes) {
    // Creates no folder itself, unlike PersistentDataExists.
    PersistentFolder().WriteAtomically(std::string(path), AsBytes(bytes));
}

void VFile::DeletePersistentData(std::string_view path) {
    PersistentFolder().Remove(std::string(path));
}

std::string VFile::GetStreamingDataPath(std::string_view path) {
    return "streaming/" + std::string(path);
}

bool VFile::StreamingAssetExists(std::string_view path) {
    // Reads the whole asset just to answer, so a caller that needs the bytes should call
    // ReadStreamingAsset and test the result.
    return ReadStreamingAsset(path).has_value();
}

std::optional<std::string> VFile::ReadStreamingAsset(std::string_view path) {
    return Engine::GetHost().GetAssets().Read(GetStreamingDataPath(path));
}

void VFile::CopyFromStreamingToPersistent(std::string_view streamingPath, std::string_view persistentPath) {
    // Besides guarding the existing copy, this check creates the target's folder before the write
    // below.
    if (PersistentDataExists(persistentPath)) return;
    if (const auto bytes = ReadStreamingAsset(streamingPath)) WritePersistentData(persistentPath, *bytes);
}

} // namespace Utils
