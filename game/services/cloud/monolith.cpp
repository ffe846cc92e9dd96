/*
 * Writes save files into one run of bytes and reads them back. The layout is the header text, the
 * version and the number of files, then the name, size and bytes of each file. Pack and Unpack
 * must keep to the same order. Reading consumes the bytes from the front through Reader::Take,
 * whose bounds check throws, and Unpack turns that into an empty result.
 */
#include "game/services/cloud/monolith.h"

#include "engine/core/log.h"

#include <cstring>

namespace {

constexpr std::string_view MONOLITH_HEADER_START = "MONOLITH";
constexpr std::int32_t MONOLITH_VERSION = 1;
constexpr std::size_t MAX_NAME_LENGTH = 200; // leaves a file system room for the suffixes of backups

// A text's length is written in groups of 7 bits, the lowest first; the eighth bit says that another follows.
constexpr int GROUP_BITS = 7;
constexpr unsigned MORE_GROUPS = 0x80;

// Four bytes, the lowest first: 300 becomes 2C 01 00 00. The value must fit in 32 bits, as higher
// ones are not written.
void WriteInt(Bytes& bytes, std::size_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A length of 300 is written as AC 02: its low seven bits with the mark that more follows, then
// 300 >> 7 = 2. Lengths up to 127 take one byte.
void WriteText(Bytes& bytes, std::string_view text) {
    std::size_t length = text.size();
    for (; length >= MORE_GROUPS; length >>= GROUP_BITS)
        bytes.push_back(static_cast<std::uint8_t>(length | MORE_GROUPS));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Throws std::out_of_range at the end of the bytes. Numbers read as unsigned, so a negative one is too large.
struct Reader {
    std::span<const std::uint8_t> rest;

    std::span<const std::uint8_t> Take(std::size_t size) {
        // Sizes come from the data itself, so they are checked before the span is cut; cutting
        // past its end would be undefined.
        if (size > rest.size()) throw std::out_of_range("The saved game ends early");
        return std::exchange(rest, rest.subspan(size)).first(size);
    }

    std::uint32_t TakeInt() {
        std::uint32_t value = 0;
        // Copied because the number may lie at any address. The bytes are taken in the machine's
        // own order, which matches WriteInt on a little-endian one.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    std::string_view TakeText() {
        std::size_t length = 0;
        // At most five groups are read, at shifts 0 to 28. AC 02 gives 44 + (2 << 7) = 300. If the
        // fifth still announces another, the text is refused.
        for (int shift = 0; shift < 32; shift += GROUP_BITS) {
            const unsigned group = Take(1)[0];
            length |= std::size_t{group & ~MORE_GROUPS} << shift;
            if (!(group & MORE_GROUPS)) return AsText(Take(length));
        }
        throw std::out_of_range("A text of the saved game is too long");
    }
};

bool IsPlainFileName(std::string_view name) {
    // The letter is unsigned because a signed char would make the bytes of non-ASCII names
    // negative, hence lower than a space and forbidden.
    const auto isForbidden = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\' || letter == ':';
    };
    return !name.empty() && name.size() <= MAX_NAME_LENGTH && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

} // namespace

Bytes Monolith::Pack(const Files& files) {
    Bytes bytes;
    WriteText(bytes, MONOLITH_HEADER_START);
    WriteInt(bytes, MONOLITH_VERSION);
    WriteInt(bytes, files.size());
    for (const auto& [name, data] : files) {
        WriteText(bytes, name);
        WriteInt(bytes, data.size());
        bytes.insert(bytes.end(), data.begin(), data.end());
    }
    return bytes;
}

std::optional<Monolith::Files> Monolith::Unpack(const Bytes& bytes) {
    Files files;
    if (bytes.empty()) return files;
    try {
        Reader reader{bytes};
        if (reader.TakeText() != MONOLITH_HEADER_START) Log::Warning("Monolith file header invalid");
        // Not used, but it must be taken to reach the number of files.
        reader.TakeInt(); // the version
        for (std::uint32_t left = reader.TakeInt(); left > 0; --left) {
            const std::string name(reader.TakeText());
            // One unfit name refuses the whole copy, so a caller never gets just a part of the
            // files.
            if (!IsPlainFileName(name)) return std::nullopt;
            const auto data = reader.Take(reader.TakeInt());
            // If a name occurs twice, the later bytes replace the earlier.
            files[name].assign(data.begin(), data.end());
        }
        return files;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}
