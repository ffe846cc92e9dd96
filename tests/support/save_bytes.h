// The bytes of a save file laid out by hand: numbers as they lie in memory, a text after its length byte (so it must be
// shorter than 128 bytes).
#pragma once

#include "engine/platform/disk.h"

#include <concepts>
#include <cstdint>
#include <string_view>

template <class... Fields>
Bytes Pack(const Fields&... fields) {
    Bytes bytes;
    const auto append = [&](const auto& field) {
        if constexpr (std::convertible_to<decltype(field), std::string_view>) {
            const std::string_view text = field;
            bytes.push_back(static_cast<std::uint8_t>(text.size()));
            bytes.insert(bytes.end(), text.begin(), text.end());
        } else {
            const auto* first = reinterpret_cast<const std::uint8_t*>(&field);
            bytes.insert(bytes.end(), first, first + sizeof field);
        }
    };
    (append(fields), ...);
    return bytes;
}
