/*
 * Makes a folder with `mkdtemp`, which writes the unique name over the X's in `path`; errors in
 * removing it are ignored.
 */
#include "host/headless/temporary_folder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "velmora-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
