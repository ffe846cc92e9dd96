// Turns pictures into files, for screenshots, sharing and the gallery.
#pragma once

#include "engine/platform/bitmap.h"

#include <string>

// The bytes of the file; a JPEG drops the alpha. Both throw on failure.
std::string EncodePng(const Bitmap& picture);
std::string EncodeJpeg(const Bitmap& picture);
// Throws if the file cannot be written.
void WritePng(const std::string& path, const Bitmap& picture);
// A PNG or JPEG file, with four channels. Throws if it cannot be read.
Bitmap ReadPicture(const std::string& path);
