// Where the desktop keeps things, whatever the working directory. Both throw when there is no such place.
#pragma once

#include <string>
#include <string_view>

// The shipped data: share/velmora next to an installed program's folder, or the data folder of the source tree that
// holds the build folder.
std::string FindDataFolder();
// The sample host's data, which is laid over the shipped data: share/velmora-kit, or the source tree's kit/data.
std::string FindKitDataFolder();
// $XDG_DATA_HOME/NAME, where that variable defaults to ~/.local/share.
std::string DefaultProfileFolder(std::string_view name = "velmora");
