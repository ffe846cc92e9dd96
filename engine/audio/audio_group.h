// One fader over several sources.
#pragma once

#include "engine/core/ref.h"

#include <vector>

class AudioSource;

class AudioGroup final {
public:
    static constexpr float SILENT_DECIBELS = -80;

    void Add(AudioSource& source);

    float Decibels() const { return decibels; }
    // 0 leaves the sources as they are.
    void SetDecibels(float value);

private:
    float Gain() const;

    std::vector<Ref<AudioSource>> sources;
    float decibels = 0;
};
