// A picture in memory: four bytes a pixel (red, green, blue, alpha), the top row first.
#pragma once

#include <cstdint>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
