// Where the desktop keeps things, whatever the working directory. Both throw when there is no such place.
#pragma once

#include <string>

// The shipped data: share/velmora next to an installed program's folder, or the data folder of the source tree that
// holds the build folder.
std::string FindDataFolder();
// $XDG_DATA_HOME/velmora, where that variable defaults to ~/.local/share.
std::string DefaultProfileFolder();
