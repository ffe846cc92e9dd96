// Saves pictures for screenshots and the gallery.
#pragma once

#include "engine/platform/bitmap.h"

#include <string>

// The bytes of the file. Throws on failure.
std::string EncodePng(const Bitmap& picture);
// Throws if the file cannot be written.
void WritePng(const std::string& path, const Bitmap& picture);
