// Writes every clip to sounds/ID.wav (further variants to ID-2.wav and so on), and prints its length and levels.

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_library.h"
#include "engine/audio/synthesis/synthesiser.h"
#include "host/common/folder_disk.h"
#include "tools/gallery/gallery.h"

#include <fmt/core.h>

namespace {

// Two channels of two bytes each.
constexpr uint32_t BYTES_PER_FRAME = 4;

Bytes EncodeWav(const Samples& samples) {
    Bytes bytes;
    const auto tag = [&bytes](std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); };
    // Writes the lowest byte first, as the format requires: 16 in four bytes becomes 10 00 00 00
    // in hexadecimal.
    const auto number = [&bytes](size_t value, int size) {
        for (int index = 0; index < size; ++index) bytes.push_back(static_cast<uint8_t>(value >> 8 * index));
    };
    // Counts four bytes for each element of the samples, so ToPcm has to give two values for each,
    // or the sizes in the header would not match the data.
    const size_t dataSize = samples.size() * BYTES_PER_FRAME;
    tag("RIFF");
    // The 36 bytes are 4 for "WAVE", 24 for the format with its tag and size, and 8 for the tag
    // and size of the data.
    number(36 + dataSize, 4); // all that follows
    tag("WAVEfmt ");
    number(16, 4); // the size of the format
    number(1, 2);  // plain samples
    number(2, 2);  // channels
    number(SAMPLE_RATE, 4);
    number(SAMPLE_RATE * BYTES_PER_FRAME, 4);
    number(BYTES_PER_FRAME, 2);
    number(16, 2); // bits in a sample
    tag("data");
    number(dataSize, 4);
    // The cast keeps the bits of a negative sample: -2 becomes FFFE, written as FE FF.
    for (const int16_t sample : ToPcm(samples)) number(static_cast<uint16_t>(sample), 2);
    return bytes;
}

// A level of 1 is 0 dB and 0.5 about -6 dB; silence gives minus infinity.
float Decibels(float level) {
    return 20 * std::log10(level);
}

const Sheet SOUNDS("sounds", [](Gallery& gallery) {
    FolderDisk folder(gallery.PathOf("sounds"), FolderDisk::Durability::UNSYNCED);
    for (const SoundEffect& sound : SoundLibrary::All()) {
        if (!gallery.Wants(sound.id)) continue;
        for (size_t variant = 0; variant < sound.clips.size(); ++variant) {
            const AudioClip& clip = *sound.clips[variant].audioClip;
            const Samples samples = Synthesise(clip.GetScore());
            // The first variant has no number, so the second one, at index 1, becomes ID-2.
            const std::string name = sound.id + (variant == 0 ? "" : fmt::format("-{}", variant + 1)) + ".wav";
            folder.Write(name, EncodeWav(samples));
            fmt::print("{}  {:.2f} s, peak {:.1f} dB, mean {:.1f} dB, volume {}\n", folder.FullPath(name),
                       clip.Length(), Decibels(Peak(samples)), Decibels(Loudness(samples)), sound.volume);
        }
    }
});

} // namespace
