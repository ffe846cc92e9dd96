// What the audio tests listen with.
#pragma once

#include "engine/assets/data_node.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/notation/sound_reader.h"
#include "engine/audio/synthesis/samples.h"

// The last entry among `entries`, read as the contents of a sound file.
inline SoundEffect ReadSound(const std::string& entries) {
    const DataNode root = DataNode::ParseXml("<Sounds>" + entries + "</Sounds>", "test.xml");
    SoundReader reader;
    reader.AddFile(root, "test");
    return reader.ReadAll().back();
}

inline std::shared_ptr<const AudioClip> ReadClip(const std::string& entries) {
    return ReadSound(entries).clips.front().audioClip;
}

inline std::span<const StereoFrame> Between(const Samples& samples, double from, double to) {
    return std::span(samples).subspan(FrameCount(from), FrameCount(to - from));
}

// Hz, by counting a pure tone's upward crossings of zero.
inline float PitchOf(std::span<const StereoFrame> samples) {
    int crossings = 0;
    for (size_t frame = 1; frame < samples.size(); ++frame)
        crossings += samples[frame - 1].left < 0 && samples[frame].left >= 0;
    return static_cast<float>(crossings) * SAMPLE_RATE / static_cast<float>(samples.size());
}
