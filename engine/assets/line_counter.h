#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/assets/data_node.h"

// Turns offsets into a source text, asked for in rising order, into places.
class LineCounter final {
public:
    LineCounter(std::string_view source, std::string_view fileName)
        : source(source), place{std::make_shared<const std::string>(fileName), 1} {}

    const DataPlace& PlaceOf(size_t offset) {
        const size_t end = std::clamp(offset, counted, source.size());
        place.line += int(std::count(source.begin() + counted, source.begin() + end, '\n'));
        counted = end;
        return place;
    }

private:
    std::string_view source;
    DataPlace place;
    size_t counted = 0;
};
