// Reads UTF-8 text with the tags color, size and nobr. Whatever is not a well-formed tag is text.
#pragma once

#include "engine/core/color.h"

#include <vector>

namespace Markup {

struct Letter {
    char32_t character = 0;
    float size = 0;
    std::optional<Color> color;
    bool unbreakable = false;
};

// `size` is that of untagged text, which relative sizes refer to.
std::vector<Letter> Parse(std::string_view text, float size, bool readsTags);
std::string Strip(std::string_view text);

} // namespace Markup
