// A sound effect or a piece of music that an AudioSource can play. It holds a score, not samples: only a host with a
// loudspeaker ever synthesises it. Clips come from the SoundLibrary and never change.
#pragma once

#include "engine/audio/synthesis/score.h"

#include <string>

class AudioClip final {
public:
    AudioClip(std::string name, Score score)
        : name(std::move(name)), score(std::move(score)), length(this->score.Length()) {}

    // The id of its entry in data/sounds, which the variants of one sound share.
    const std::string& Name() const { return name; }
    const Score& GetScore() const { return score; }
    // Seconds at normal pitch.
    float Length() const { return length; }

private:
    std::string name;
    Score score;
    float length;
};
